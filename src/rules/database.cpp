/*
 * These are defined here, where RULE is complete, so the rules vector can destroy its elements.
 */
#include "rules/database.h"

#include "rules/rule.h"

DATABASE::DATABASE() = default;
DATABASE::~DATABASE() = default;
