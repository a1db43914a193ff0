/*
 * Decodes the save dialog's arguments, shows the dialog and replies with what the user chose.
 * Argument errors are answered before any dialog opens. The choice comes back through a callback
 * that holds its own copy of `reply` but only a reference to the picked-file list, so that list,
 * like the dialog, must outlive the registered handler.
 */
#include "operations/dialog_operations.h"

#include "bridge/argument_decoding.h"

namespace qmh::operations {
namespace {

constexpr std::string_view kSave = "dialog|save";

Result<std::vector<seams::SaveFilter>> read_filters(const bridge::PageArguments& arguments) {
  std::vector<seams::SaveFilter> filters;
  const nlohmann::json& value = arguments.raw("filters");
  // Null means no filters and is no error; any other value that is not an array is refused.
  if (value.is_null()) return filters;
  if (!value.is_array()) return fail(arguments.invalid("filters", "expected a sequence"));
  for (const auto& item : value) {
    // Each item is decoded like an argument object of its own, so its errors come from the same
    // decoder.
    auto filter = bridge::PageArguments::operation(kSave, item);
    auto name = filter.text("name");
    if (!name) return fail(name.error());
    auto extensions = filter.text_list("extensions");
    if (!extensions) return fail(extensions.error());
    filters.push_back({std::move(name.value()), std::move(extensions.value())});
  }
  return filters;
}

}  // namespace

void register_dialog_operations(bridge::HostOperationRouter& router, seams::SaveDialog& dialog,
                                capability::PickedFiles& picked) {
  router.add(std::string(kSave), [&dialog, &picked](const nlohmann::json& args, const bridge::Caller&,
                                                    bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation(kSave, args);
    auto title = arguments.optional_text("title");
    if (!title) return reply(fail(title.error()));
    auto default_path = arguments.optional_text("defaultPath");
    if (!default_path) return reply(fail(default_path.error()));
    auto filters = read_filters(arguments);
    if (!filters) return reply(fail(filters.error()));
    seams::SaveDialogOptions options{title->value_or(""), default_path->value_or(""), std::move(filters.value())};
    dialog.choose(options, [reply, &picked](std::optional<std::string> chosen) {
      // A dismissed dialog is a successful null, not a failure.
      if (!chosen) return reply(nlohmann::ordered_json(nullptr));
      // The grant comes before the reply, so a page that writes as soon as it hears the path finds
      // it already admitted.
      picked.grant_picked_file(*chosen);
      reply(nlohmann::ordered_json(*chosen));
    });
  });
}

}  // namespace qmh::operations
