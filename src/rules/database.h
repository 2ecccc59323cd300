// The fact base handed to every rule: the registry, its class table, the roles and the rules.
#pragma once

#include <memory>
#include <vector>

#include "model/type_system.h"
#include "rules/word_list.h"

class RULE;

// Filled by the driver: the registry and its table before the facts file is
// read, the roles and the rules by the facts-file reader. Rules read the
// four fields and change none of them (the once rules have the registry link
// its classes, which changes no field here).
class DATABASE {
public:
    DATABASE();
    ~DATABASE();

    std::unique_ptr<SX_TYPE_SYSTEM> system;                // the registry that loaded the source tree
    const SX_TYPE_SYSTEM::CLASS_TABLE* classes = nullptr;  // system's own table: name as written -> class
    WORD_LIST roles;                                       // role names in facts-file order; role k is word k of a candidate
    std::vector<std::unique_ptr<RULE>> rules;              // one per accepted rule line, in file order
};
