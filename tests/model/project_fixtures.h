// Helpers of the project-file model tests: strings, string arrays and clusters.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/cluster.h"

namespace project_test {

inline SX_TEXT text(const char* s) {
    return std::make_shared<std::string>(s);
}

// A string array from the lower bound on; a null entry stays void.
inline std::shared_ptr<SX_TEXT_ARRAY> texts(int lower, std::initializer_list<const char*> items) {
    std::vector<SX_TEXT> entries;
    for (const char* item : items) entries.push_back(item ? text(item) : nullptr);
    return std::make_shared<SX_TEXT_ARRAY>(lower, std::move(entries));
}

inline std::shared_ptr<SX_CLUSTER> cluster(const char* name, const std::string& path, const char* parent = nullptr) {
    return std::make_shared<SX_CLUSTER>(name ? text(name) : nullptr, &path, parent ? text(parent) : nullptr);
}

inline std::shared_ptr<SX_CLUSTER_ARRAY> clusters(int lower, std::vector<std::shared_ptr<SX_CLUSTER>> items) {
    return std::make_shared<SX_CLUSTER_ARRAY>(lower, std::move(items));
}

}  // namespace project_test
