#pragma once

#include <QByteArray>
#include <QString>

namespace tavigo::testing {

// A rule file of the machine's own sudo configuration, /etc/sudoers.d/tavigo-test-<random>, for tests
// that must show what the real sudo allows. Checked with `visudo -cf` before it is moved into place
// (a broken file would lock sudo for everyone), and removed when the object goes, however the test
// ends. Nothing else of the machine's sudo configuration is touched.
class TestSudoersRule {
  public:
    explicit TestSudoersRule(const QByteArray& text);
    ~TestSudoersRule();
    TestSudoersRule(const TestSudoersRule&) = delete;
    TestSudoersRule& operator=(const TestSudoersRule&) = delete;

    // False, with the reason in `failure`, when the rule is not in place.
    [[nodiscard]] bool isInPlace() const { return failure_.isEmpty(); }
    [[nodiscard]] const QString& failure() const { return failure_; }
    [[nodiscard]] const QString& path() const { return path_; }

  private:
    QString path_;
    QString failure_;
};

}  // namespace tavigo::testing
