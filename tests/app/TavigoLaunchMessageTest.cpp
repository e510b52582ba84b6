#include <gtest/gtest.h>

#include "app/TavigoLaunchMessage.h"

namespace tavigo {
namespace {

TEST(TavigoLaunchMessageTest, NamesTheSystemByItsPrettyNameElseByTheKernel) {
    const QuorAppVersion version{"0.1.0", "7"};
    const struct {
        const char* osRelease;
        const char* expected;
    } cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 13 (trixie)\"\nID=debian\n",
         "Tavigo v0.1.0 (7) launched (Debian GNU/Linux 13 (trixie))"},
        {"PRETTY_NAME='Arch Linux'\n", "Tavigo v0.1.0 (7) launched (Arch Linux)"},
        {"PRETTY_NAME=Gentoo\n", "Tavigo v0.1.0 (7) launched (Gentoo)"},
        {"PRETTY_NAME=\"Say \\\"hi\\\" OS\"\n", "Tavigo v0.1.0 (7) launched (Say \"hi\" OS)"},
        {"NAME=Minimal\n", "Tavigo v0.1.0 (7) launched (Linux 6.12.0-1-amd64)"},
        {"", "Tavigo v0.1.0 (7) launched (Linux 6.12.0-1-amd64)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.osRelease);
        EXPECT_EQ(tavigoLaunchMessage(version, QString::fromUtf8(testCase.osRelease), "6.12.0-1-amd64"),
                  QString::fromUtf8(testCase.expected));
    }
}

}  // namespace
}  // namespace tavigo
