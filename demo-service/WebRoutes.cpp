/*
 * Registers two groups of routes: public ones that serve a JSON release manifest and small
 * translated HTML pages, and loopback ones that read and change the service's fault settings and
 * its clock. Handlers that need the service keep a plain pointer to it and ask it for its state on
 * each request, so the service must outlive the router.
 */
#include "DemoService.h"
#include "JsonNumbers.h"
#include "Problems.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kalvento::demo {
namespace {

struct Page {
    const char* path;
    TextKey titleKey;
    TextKey textKey;
};

constexpr Page pages[] = {
    {"/indir", "downloadPageTitle", "downloadPageText"},
    {"/kvkk", "kvkkPageTitle", "kvkkPageText"},
    {"/register", "registerPageTitle", "registerPageText"},
    {"/sifremi-unuttum", "forgotPasswordPageTitle", "forgotPasswordPageText"},
    {"/ayarlar/iki-adimli-dogrulama", "twoFactorPageTitle", "twoFactorPageText"},
};

HttpReply pageReply(const Page& page, Lang lang)
{
    // The arg() call with several arguments replaces all markers in one pass, so a percent sign
    // followed by a digit inside a translated text is left alone. %2 appears twice and fills both
    // the title and the heading.
    return htmlReply(
        200, QStringLiteral("<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
                            "<title>%2 · Kalvento</title></head><body><h1>%2</h1><p>%3</p></body></html>")
                 .arg(languageCode(lang), demoText(lang, page.titleKey), demoText(lang, page.textKey)));
}

} // namespace

void addWebRoutes(Router& router, DemoService& service)
{
    DemoService* s = &service;
    router.add("GET", "/downloads/version.json", Access::Public, [s](RouteContext&) {
        const DemoOptions& o = s->options();
        const QJsonObject linuxRelease{{"status", "ready"},
                                       {"version", o.manifestVersion},
                                       {"build", o.manifestBuild},
                                       {"url", QStringLiteral("http://127.0.0.1:%1/indir").arg(s->port())}};
        return jsonReply(
            200, {{"release_notes",
                   QStringLiteral("Demo release %1 (build %2).").arg(o.manifestVersion).arg(o.manifestBuild)},
                  {"platforms", QJsonObject{{"linux", linuxRelease}}}});
    });
    // The handlers keep a reference to the array element itself, which stays valid after this
    // function returns because pages has static storage.
    for (const Page& page : pages)
        router.add("GET", QString::fromLatin1(page.path), Access::Public,
                   [&page](RouteContext& ctx) { return pageReply(page, ctx.lang); });
}

void addControlRoutes(Router& router, DemoService& service)
{
    DemoService* s = &service;
    router.add("GET", "/__demo/faults", Access::Loopback, [s](RouteContext&) {
        return jsonReply(200, {{"data", s->faults().toJson()}});
    });
    router.add("POST", "/__demo/faults", Access::Loopback, [s](RouteContext& ctx) {
        QString error;
        if (!s->faults().apply(ctx.json, &error))
            return validationReply(ctx.lang, {{"faults", QJsonArray{demoText(ctx.lang, "faultsInvalid")}}});
        if (s->options().verbose)
            s->printLine(QStringLiteral("faults: %1")
                             .arg(QString::fromUtf8(
                                 QJsonDocument(s->faults().toJson()).toJson(QJsonDocument::Compact))));
        // The reply is read back from the service after the change, so the caller sees the
        // settings now in force and not an echo of the request.
        return jsonReply(200, {{"data", s->faults().toJson()}});
    });

    // The service's clock, which only moves forward: what is due later happens once it is reached.
    auto clockJson = [s] {
        return QJsonObject{{"now", isoTime(s->now())}, {"offset_seconds", s->clockOffsetMs() / 1000}};
    };
    // clockJson is captured by copy because the local variable is gone by the time a request
    // arrives.
    router.add("GET", "/__demo/clock", Access::Loopback, [clockJson](RouteContext&) {
        return jsonReply(200, {{"data", clockJson()}});
    });
    router.add("POST", "/__demo/clock", Access::Loopback, [s, clockJson](RouteContext& ctx) {
        // Ten years of 365 days, or 315,360,000 seconds. In milliseconds that is about 3.2e11, too
        // large for 32 bits but far inside a qint64.
        constexpr qint64 maxStep = 10LL * 365 * 86400;
        const QJsonValue step = ctx.json.value("advance_seconds");
        // The lower bound of 0 is what keeps the clock from being turned back; a step of 0 is
        // accepted and moves nothing.
        const auto seconds = wholeNumberIn(step, 0, maxStep);
        if (!seconds)
            return validationReply(
                ctx.lang,
                {{"advance_seconds", QJsonArray{demoText(ctx.lang, "clockStepInvalid").arg(maxStep)}}});
        s->advanceClock(*seconds * 1000);
        if (s->options().verbose)
            s->printLine(QStringLiteral("clock: %1").arg(isoTime(s->now())));
        return jsonReply(200, {{"data", clockJson()}});
    });
}

} // namespace kalvento::demo
