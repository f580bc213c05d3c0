/*
 * Gives six text keys a function each, so that a misspelt name fails to compile; every call looks
 * its text up again and so follows a change of culture.
 */
#pragma once

#include <string>

#include "localization/Localization.h"

/// Texts by name, in the current language.
namespace yard::R::localize {

inline std::string Play() { return Localized("play"); }
inline std::string Store() { return Localized("store"); }
inline std::string NoAds() { return Localized("no_ads"); }
inline std::string Battle() { return Localized("battle"); }
inline std::string Library() { return Localized("library"); }
inline std::string Artifact() { return Localized("artifact"); }

}  // namespace yard::R::localize
