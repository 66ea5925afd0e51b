#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace kalvento::contactRegions {

// The countries the contact form offers, in this order: {code, label}; the labels are the same in
// every language.
QVariantList countries();
// Türkiye's 81 provinces in the form's order, spelt as they are stored and sent.
const QStringList& turkishProvinces();

} // namespace kalvento::contactRegions
