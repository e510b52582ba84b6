#include <gtest/gtest.h>
#include <pulse/version.h>

#include <ostream>
#include <string>

#include "platform/library/SharedLibrary.h"

namespace tavigo {
namespace {

struct LookupCase {
    const char* label;
    const char* soname;
    const char* function;
    bool found;
    // A piece of the failure line the log would get; empty when nothing fails.
    const char* failureMentions;
};

void PrintTo(const LookupCase& lookup, std::ostream* out) {
    *out << lookup.label;
}

class SharedLibraryTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SharedLibraryTest, ResolvesWhatIsThereAndSaysWhatIsNot) {
    const LookupCase& lookup = GetParam();
    SharedLibrary library(lookup.soname);
    decltype(&pa_get_library_version) function = nullptr;
    EXPECT_EQ(library.resolve(lookup.function, function), lookup.found);
    EXPECT_EQ(function != nullptr, lookup.found);
    if (*lookup.failureMentions == '\0') {
        EXPECT_TRUE(library.failure().isEmpty()) << library.failure().toStdString();
    } else {
        EXPECT_TRUE(library.failure().contains(QLatin1String(lookup.failureMentions)))
            << library.failure().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, SharedLibraryTest,
    ::testing::Values(LookupCase{"present", "libpulse.so.0", "pa_get_library_version", true, ""},
                      LookupCase{"missing_function", "libpulse.so.0", "pa_no_such_function", false,
                                 "pa_no_such_function"},
                      LookupCase{"missing_library", "libtavigo-absent.so.0", "pa_get_library_version", false,
                                 "libtavigo-absent.so.0"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.label); });

// A resolved function stays callable after its handle is gone: the readers keep the functions, not
// the handle, for the rest of the process.
TEST(SharedLibraryLifetime, FunctionsOutliveTheHandle) {
    decltype(&pa_get_library_version) libraryVersion = nullptr;
    {
        SharedLibrary library("libpulse.so.0");
        ASSERT_TRUE(library.resolve("pa_get_library_version", libraryVersion));
    }
    const QString version = QString::fromLatin1(libraryVersion());
    EXPECT_TRUE(version.front().isDigit()) << version.toStdString();
}

}  // namespace
}  // namespace tavigo
