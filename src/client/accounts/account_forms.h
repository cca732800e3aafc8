// What the account screen checks before it troubles the server. Each gives the text key of the first thing that is
// wrong, or nothing.
#pragma once

#include <optional>
#include <string>

namespace client {

using FormProblem = std::optional<std::string_view>;

FormProblem CheckLogin(const std::string& username, const std::string& password);
FormProblem CheckRegistration(const std::string& username, const std::string& password, const std::string& repeated);
// The name and number on a Chinese identity card.
FormProblem CheckCard(const std::string& name, const std::string& number);

}  // namespace client
