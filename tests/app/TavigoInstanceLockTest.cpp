#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/TavigoInstanceLock.h"

namespace tavigo {
namespace {

using Failure = TavigoInstanceLock::Failure;

TEST(TavigoInstanceLockTest, OneHolderAtATimeAndTheLockComesBackWhenItsHolderIsGone) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    {
        auto first = TavigoInstanceLock::acquire(runtime.path());
        ASSERT_TRUE(first);
        const auto second = TavigoInstanceLock::acquire(runtime.path());
        ASSERT_FALSE(second);
        EXPECT_EQ(second.error(), Failure::heldElsewhere);

        // Another process sees it held too.
        const pid_t child = ::fork();
        if (child == 0) {
            const auto inChild = TavigoInstanceLock::acquire(runtime.path());
            ::_exit(!inChild && inChild.error() == Failure::heldElsewhere ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The file stays behind; a file nobody holds locks nobody out.
    EXPECT_TRUE(QFile::exists(runtime.filePath(TavigoInstanceLock::fileName)));
    EXPECT_TRUE(TavigoInstanceLock::acquire(runtime.path()));
}

TEST(TavigoInstanceLockTest, AFolderThatCannotHoldTheFileIsUnavailableNotHeld) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const auto missing = TavigoInstanceLock::acquire(runtime.filePath("missing"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), Failure::unavailable);
    EXPECT_EQ(TavigoInstanceLock::acquire({}).error(), Failure::unavailable);

    // A link planted in the lock file's place is not followed.
    ASSERT_TRUE(QFile::link(runtime.filePath("elsewhere"), runtime.filePath(TavigoInstanceLock::fileName)));
    EXPECT_EQ(TavigoInstanceLock::acquire(runtime.path()).error(), Failure::unavailable);
    EXPECT_FALSE(QFile::exists(runtime.filePath("elsewhere")));
}

}  // namespace
}  // namespace tavigo
