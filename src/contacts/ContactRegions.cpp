/*
 * Supplies the fixed choices for a contact's country and province. The country list is built anew
 * for each caller as maps with a code and a label, while the provinces are split once from a
 * single text and then shared by reference.
 */
#include "ContactRegions.h"

#include <QVariantMap>

namespace kalvento::contactRegions {

QVariantList countries()
{
    // The codes are plain ASCII, but the labels hold letters such as ç and İ in UTF-8, hence the
    // two different conversions below.
    static const std::pair<const char*, const char*> list[] = {
        {"TR", "Türkiye (TR)"},
        {"DE", "Almanya / Germany (DE)"},
        {"AT", "Avusturya / Austria (AT)"},
        {"AZ", "Azerbaycan / Azerbaijan (AZ)"},
        {"BE", "Belçika / Belgium (BE)"},
        {"NL", "Hollanda / Netherlands (NL)"},
        {"GB", "İngiltere / UK (GB)"},
        {"FR", "Fransa / France (FR)"},
        {"CH", "İsviçre / Switzerland (CH)"},
        {"US", "ABD / USA (US)"},
    };
    QVariantList countries;
    for (const auto& [code, label] : list)
        countries.append(
            QVariantMap{{"code", QString::fromLatin1(code)}, {"label", QString::fromUtf8(label)}});
    return countries;
}

const QStringList& turkishProvinces()
{
    // Initialised on the first call and kept afterwards, so the returned reference stays valid.
    // The adjacent literals join into one text before the split: each piece but the last must end
    // with a comma, and a space after a comma would become part of a name.
    static const QStringList provinces =
        QString::fromUtf8(
            "Adana,Adıyaman,Afyonkarahisar,Ağrı,Aksaray,Amasya,Ankara,Antalya,Ardahan,Artvin,Aydın,Balıkesir,"
            "Bartın,Batman,Bayburt,Bilecik,Bingöl,Bitlis,Bolu,Burdur,Bursa,Çanakkale,Çankırı,Çorum,Denizli,"
            "Diyarbakır,Düzce,Edirne,Elazığ,Erzincan,Erzurum,Eskişehir,Gaziantep,Giresun,Gümüşhane,Hakkari,"
            "Hatay,"
            "Iğdır,Isparta,İstanbul,İzmir,Kahramanmaraş,Karabük,Karaman,Kars,Kastamonu,Kayseri,Kilis,"
            "Kırıkkale,"
            "Kırklareli,Kırşehir,Kocaeli,Konya,Kütahya,Malatya,Manisa,Mardin,Mersin,Muğla,Muş,Nevşehir,Niğde,"
            "Ordu,"
            "Osmaniye,Rize,Sakarya,Samsun,Şanlıurfa,Siirt,Sinop,Şırnak,Sivas,Tekirdağ,Tokat,Trabzon,Tunceli,"
            "Uşak,"
            "Van,Yalova,Yozgat,Zonguldak")
            .split(',');
    return provinces;
}

} // namespace kalvento::contactRegions
