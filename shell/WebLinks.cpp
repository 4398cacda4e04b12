#include "shell/WebLinks.h"

#include "BuildConfig.h"
#include "ProductInfo.h"

namespace norvale {

namespace {

QString host(const char *value)
{
    return QString::fromUtf8(value);
}

} // namespace

QString referralTag()
{
    // The code and the edition word are joined with no separator between them.
    return QStringLiteral("?ref=") + QLatin1String(product::referralCode)
           + QLatin1String(product::editionWord);
}

const ProductLink &applicationInformationProduct()
{
    // Built once on first call; the returned reference stays valid until the program ends, and
    // objectName must equal the sender name that goOnlineTarget compares.
    static const ProductLink product{"mnuWOApplicationInformation",
                                     "Norvale &Mortgage Calculator Information ...",
                                     "/mortgage.htm"};
    return product;
}

const QVector<ProductLink> &downloadProducts()
{
    // Same order as the download entries; only objectName and page are used here.
    static const QVector<ProductLink> products{
        {"mnuDLMortgage", "Norvale &Mortgage Calculator", "/mortgage.htm"},
        {"mnuDLAutoLoan", "Norvale &Auto Loan Calculator", "/autoloan.htm"},
        {"mnuDLSavings", "Norvale &Savings Calculator", "/savings.htm"},
        {"mnuDLRetirement", "Norvale &Retirement Planner", "/retire.htm"},
        {"mnuDLAmortization", "Norvale A&mortization Schedule", "/amortize.htm"},
        {"mnuDLLease", "Norvale &Lease Calculator", "/lease.htm"},
    };
    return products;
}

QString goOnlineTarget(const QString &senderName, const QString &referral)
{
    const QString vendor = host(build::vendorHost);
    const QString maker = host(build::makerHost);
    // These three names all lead to the vendor's home page.
    if (senderName == u"mnuWOHome" || senderName == u"statusBar" || senderName == u"mnuWONorvale")
        return vendor + QStringLiteral("/index.php") + referral;
    if (senderName == u"mnuWOSablecrest")
        return host(build::sisterHost) + QStringLiteral("/index.htm") + referral;
    if (senderName == u"mnuWOSuggestionBox")
        return maker + QStringLiteral("/suggest.htm") + referral;
    if (senderName == u"mnuWOFreeware")
        return maker + QStringLiteral("/freeware.htm") + referral;
    if (senderName == u"mnuWOBlog")
        return maker + QStringLiteral("/blogsite.htm") + referral;
    if (senderName == u"mnuWOMailSuggestions")
        return QStringLiteral("mailto:") + host(build::suggestEmail);
    if (senderName == u"mnuWOMailSupport")
        return QStringLiteral("mailto:") + host(build::supportEmail);
    // Checked before the download list: both this entry and mnuDLMortgage lead to the same page,
    // and only the first match is used.
    if (senderName == QLatin1String(applicationInformationProduct().objectName))
        return maker + QLatin1String(applicationInformationProduct().page) + referral;
    for (const ProductLink &product : downloadProducts()) {
        if (senderName == QLatin1String(product.objectName))
            return maker + QLatin1String(product.page) + referral;
    }
    // An empty target tells the caller the name is not a web link.
    return {};
}

QString pictureTarget(const QString &referral)
{
    return QStringLiteral("http://") + host(build::vendorHost) + QStringLiteral("/index.php") + referral;
}

QString htmlLabelTarget()
{
    // Unlike the other targets, this one takes no referral argument and leaves out the edition
    // word.
    return QStringLiteral("http://") + host(build::vendorHost) + QStringLiteral("/index.php?ref=")
           + QLatin1String(product::referralCode);
}

} // namespace norvale
