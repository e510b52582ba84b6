#pragma once

#include <QCollator>
#include <algorithm>
#include <vector>

namespace tavigo {

// Sorts records by their `name` the way the user's locale orders words, ignoring case.
template <class Record>
void sortByName(std::vector<Record>& records) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(records.begin(), records.end(), [&collator](const Record& a, const Record& b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

}  // namespace tavigo
