#pragma once

#include <string>

// The settings file: the executable's own path with its extension replaced by ".ini".
std::string ConfigFileName();

// Tests point the settings somewhere else; an empty name goes back to the executable's place.
void SetConfigFileName(const std::string& fileName);

// The name part of a path (after its last "/") and the folder part (up to and including it).
std::string ExtractFileName(const std::string& path);
std::string ExtractFilePath(const std::string& path);
// Replaces the extension of the name part (from its last ".") or appends one.
std::string ChangeFileExt(const std::string& path, const std::string& extension);
