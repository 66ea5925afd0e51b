#include "DemoService.h"
#include "Problems.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kalvento::demo {
namespace {

struct Page {
    const char* path;
    const char* titleTr;
    const char* titleEn;
    const char* textTr;
    const char* textEn;
};

constexpr Page pages[] = {
    {"/indir", "Kalvento'yu indirin", "Download Kalvento",
     "Bu, demo hizmetinin indirme sayfasıdır. Gerçek sürümler üreticinin web sitesinde yayımlanır.",
     "This is the demo service's download page. Real releases are published on the maker's web site."},
    {"/kvkk", "KVKK Aydınlatma Metni", "KVKK Privacy Notice",
     "Demo hesaplarının verileri yalnızca bu bilgisayarda tutulur ve hiçbir yere gönderilmez.",
     "The demo accounts' data stays on this computer and is sent nowhere."},
    {"/register", "Kayıt ol", "Sign up",
     "Demo hizmetinde yeni hesap açılmaz; README dosyasındaki demo hesaplarını kullanın.",
     "The demo service opens no new accounts; use the demo accounts listed in its README."},
    {"/sifremi-unuttum", "Şifremi unuttum", "Forgot password",
     "Demo hesaplarının şifresi README dosyasında yazılıdır.",
     "The demo accounts' password is written in the README."},
    {"/ayarlar/iki-adimli-dogrulama", "İki adımlı doğrulama", "Two-step verification",
     "Demo hizmetinde iki adımlı doğrulama README dosyasındaki gizli anahtarla kurulur.",
     "In the demo service two-step verification uses the secret given in the README."},
};

HttpReply pageReply(const Page& page, Lang lang)
{
    const bool tr = lang == Lang::Tr;
    const QString title = QString::fromUtf8(tr ? page.titleTr : page.titleEn);
    const QString text = QString::fromUtf8(tr ? page.textTr : page.textEn);
    return htmlReply(
        200, QStringLiteral("<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
                            "<title>%2 · Kalvento</title></head><body><h1>%2</h1><p>%3</p></body></html>")
                 .arg(tr ? "tr" : "en", title, text));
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
    for (const Page& page : pages)
        router.add("GET", QString::fromLatin1(page.path), Access::Public,
                   [&page](RouteContext& ctx) { return pageReply(page, ctx.lang); });
}

void addFaultRoutes(Router& router, DemoService& service)
{
    DemoService* s = &service;
    router.add("GET", "/__demo/faults", Access::Loopback, [s](RouteContext&) {
        return jsonReply(200, {{"data", s->faults().toJson()}});
    });
    router.add("POST", "/__demo/faults", Access::Loopback, [s](RouteContext& ctx) {
        QString error;
        if (!s->faults().apply(ctx.json, &error))
            return validationReply(ctx.lang, {{"faults", QJsonArray{error}}});
        if (s->options().verbose)
            s->printLine(QStringLiteral("faults: %1")
                             .arg(QString::fromUtf8(
                                 QJsonDocument(s->faults().toJson()).toJson(QJsonDocument::Compact))));
        return jsonReply(200, {{"data", s->faults().toJson()}});
    });
}

} // namespace kalvento::demo
