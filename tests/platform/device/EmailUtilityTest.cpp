/*
 * Checks which texts pass as email addresses, and that the parts of a mail link are escaped.
 */
#include "platform/device/EmailUtility.h"

#include "platform/device/Device.h"
#include "tests/support/engine/Printers.h"

#include <gtest/gtest.h>

namespace Vexlin {

TEST(EmailUtility, TellsAddressesFromOtherTexts) {
    for (const char* valid :
         {"a@b.co", "A.B+c@Mail.Example.ORG", "\"a b\"@x.test", "a@b.co.", "jörg@bücher.de"}) {
        EXPECT_TRUE(EmailUtility::IsValid(valid)) << valid;
    }
    for (const char* invalid :
         {"", "a@b", "a@b.c1", "a@b@c.de", "a..b@c.de", "a@-b.de", "a@b.de\n", "see a@b.de"}) {
        EXPECT_FALSE(EmailUtility::IsValid(invalid)) << invalid;
    }
    // Finds an address amid other words, which IsValid refuses, but not one with a capital ending,
    // which IsValid accepts.
    EXPECT_TRUE(EmailUtility::IsEmailAddress("write to a@b.de today"));
    EXPECT_FALSE(EmailUtility::IsEmailAddress("a@b.DE"));
}

TEST(EmailUtility, NoPartCanAddToTheLink) {
    QString opened;
    Device::Override().openUrl = [&](const QString& url) { opened = url; };

    EmailUtility::SendEmail("a@b.de?cc=x", "Hi there", "1+1&bcc=y");

    // The bare "?" and "&" are the link's own; the body's "&" became %26, so "bcc" stays text.
    EXPECT_EQ(opened, "mailto:a@b.de%3Fcc%3Dx?subject=Hi%20there&body=1%2B1%26bcc%3Dy");
}

} // namespace Vexlin
