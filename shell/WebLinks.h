// Where each web link of the main window leads. The targets carry the
// referral tag so the sites can tell where a visitor came from.
#pragma once

#include <QString>
#include <QVector>

namespace norvale {

// "?ref=" + the referral code + the edition word.
QString referralTag();

// One of the maker's other products, offered by the hidden download entries.
struct ProductLink {
    const char *objectName;
    const char *caption;
    const char *page; // path on the maker's web site
};
// The product of the hidden information entry, then the six download entries.
const ProductLink &applicationInformationProduct();
const QVector<ProductLink> &downloadProducts();

// The target goOnline opens for the menu entry (or the status bar) with the
// given object name; empty when the name is not a web link. Web targets
// carry no scheme: they begin with the host name.
QString goOnlineTarget(const QString &senderName, const QString &referral);

// The target of the two pictures of the side notebook (with the scheme).
QString pictureTarget(const QString &referral);

// The address behind every link of the side notebook's HTML labels.
QString htmlLabelTarget();

} // namespace norvale
