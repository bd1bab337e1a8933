// GTK 3 and WebKitGTK glue: our own URI scheme, the page-only bridge, refused navigations and window operations.
#include "web_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "bridge_message.h"

namespace mapper {
using nlohmann::json;
namespace {

constexpr std::string_view scheme = "brv";
constexpr std::string_view page_origin = "brv://app/";
constexpr const char* console_variable = "BRV_MAPPER_CONSOLE";

// WebKit keeps what the page's process has freed (caches, the script heap's high-water mark) unless it is told
// what the page may use: past a third of this it lets go of caches at each check, past half of all it can. The
// page's process is never killed for it. Without this it grew by about 20 MiB over a few hundred moves.
constexpr unsigned page_memory_limit_mib = 150;
constexpr double page_memory_conservative_share = 0.33;
constexpr double page_memory_strict_share = 0.5;
constexpr double page_memory_check_seconds = 10;

// No remote sources; inline styles only, which the terminal widget sets on its elements.
constexpr const char* content_security_policy =
    "default-src 'self' brv://app; script-src 'self' brv://app; style-src 'self' brv://app 'unsafe-inline'; "
    "img-src 'self' brv://app data: blob:; font-src 'self' brv://app data:; media-src 'self' brv://app blob:; "
    "connect-src 'self' brv://app; object-src 'none'; base-uri 'none'; form-action 'none'; frame-src 'none'; "
    "worker-src 'none'; frame-ancestors 'none'";

struct Window {
  const AppContext* context = nullptr;
  CommandContext* commands = nullptr;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  bool maximized = false;
  int last_width = -1;
  int last_height = -1;
};

Window* the_window = nullptr;  // set while the main loop runs; events arriving later are dropped

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool showing_our_page(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  return uri && starts_with(uri, page_origin);
}

template <typename J>
std::string js(const J& value) {
  return value.dump(-1, ' ', true, J::error_handler_t::replace);
}

// One function body for every event, the name and payload passed as its arguments: a script of its own per
// output payload is parsed and compiled anew each time, its text with the payload in it kept for the cache.
constexpr std::string_view emit_body = "window.__brv && window.__brv.emit(name, JSON.parse(payload));";

// Calls a function body in the page with these texts as its named arguments. WebKit takes the arguments without
// sinking their floating reference, and then keeps them for good: every event and answer, the text of a whole
// file read among them, stayed in this process. The reference is taken here and let go once the call is sent.
void call_page(WebKitWebView* view, std::string_view body,
               std::initializer_list<std::pair<const char*, const std::string*>> arguments) {
  GVariantDict dict;
  g_variant_dict_init(&dict, nullptr);
  for (const auto& [name, text] : arguments)
    g_variant_dict_insert_value(&dict, name, g_variant_new_string(text->c_str()));
  GVariant* held = g_variant_ref_sink(g_variant_dict_end(&dict));
  webkit_web_view_call_async_javascript_function(view, body.data(), static_cast<gssize>(body.size()), held, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
  g_variant_unref(held);
}

void emit_now(const std::string& name, const Json& payload) {
  if (!the_window || !showing_our_page(the_window->view)) return;
  const std::string text = js(payload);
  call_page(the_window->view, emit_body, {{"name", &name}, {"payload", &text}});
}

std::string reply_text(const json& id, bool ok, const Json& value) {
  return "{\"id\":" + js(id) + ",\"ok\":" + (ok ? "true" : "false") + ",\"value\":" + js(value) + "}";
}

// An answer goes to the page the way events do, as text in a message to its process. As the message's own
// reply it was first a script value here, a string as large as the file read, kept until this process's
// script heap happened to collect it: with a status file read every turn the mapper grew all evening.
constexpr std::string_view answer_body =
    "const a = JSON.parse(answer); window.__brv && window.__brv.reply(a.id, a.ok, a.value);";

void answer_page(WebKitWebView* view, const std::string& text) { call_page(view, answer_body, {{"answer", &text}}); }

struct PendingEvent {
  std::string name;
  Json payload;
};

gboolean deliver_event(gpointer data) {
  auto* event = static_cast<PendingEvent*>(data);
  emit_now(event->name, event->payload);
  delete event;
  return G_SOURCE_REMOVE;
}

// Serving brv://app/...: only the embedded table, with the security headers on every answer.
void serve_request(WebKitURISchemeRequest* request, gpointer user_data) {
  const auto* context = static_cast<const AppContext*>(user_data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const EmbeddedAsset* asset = nullptr;
  if (uri && starts_with(uri, page_origin)) {
    const char* path = webkit_uri_scheme_request_get_path(request);
    asset = context->assets.find(asset_key_for_request(path ? path : "/"));
  }
  const bool found = asset != nullptr;
  GInputStream* stream =
      found ? g_memory_input_stream_new_from_data(asset->data, static_cast<gssize>(asset->size), nullptr)
            : g_memory_input_stream_new();
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, found ? static_cast<gint64>(asset->size) : 0);
  webkit_uri_scheme_response_set_status(response, found ? 200 : 404, found ? "OK" : "Not Found");
  const std::string mime = found ? std::string(asset->mime) : "text/plain";
  webkit_uri_scheme_response_set_content_type(response, mime.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Security-Policy", content_security_policy);
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(headers, "Content-Type", mime.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitURIRequest* req =
        webkit_navigation_action_get_request(webkit_navigation_policy_decision_get_navigation_action(nav));
    const char* uri = webkit_uri_request_get_uri(req);
    if (uri && starts_with(uri, page_origin)) {
      webkit_policy_decision_use(decision);
    } else {
      webkit_policy_decision_ignore(decision);  // other sites, file:// from a dropped file, anything else
    }
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

gboolean deny_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  webkit_permission_request_deny(request);
  return TRUE;
}

bool pointer_position(Window& w, int& x, int& y) {
  GdkDisplay* display = gtk_widget_get_display(w.window);
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  if (!pointer) return false;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  return true;
}

struct EdgeRow {
  std::string_view name;
  GdkWindowEdge edge;
};

constexpr EdgeRow edges[] = {
    {"North", GDK_WINDOW_EDGE_NORTH},
    {"South", GDK_WINDOW_EDGE_SOUTH},
    {"East", GDK_WINDOW_EDGE_EAST},
    {"West", GDK_WINDOW_EDGE_WEST},
    {"NorthEast", GDK_WINDOW_EDGE_NORTH_EAST},
    {"NorthWest", GDK_WINDOW_EDGE_NORTH_WEST},
    {"SouthEast", GDK_WINDOW_EDGE_SOUTH_EAST},
    {"SouthWest", GDK_WINDOW_EDGE_SOUTH_WEST},
};

Outcome window_operation(Window& w, std::string_view name, const json& args) {
  const auto& allowed = w.context->window_operations;
  if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
    return Outcome::failure("command " + std::string(name) + " not found");
  }
  GtkWindow* win = GTK_WINDOW(w.window);
  int x = 0, y = 0;
  if (name == "minimize") {
    gtk_window_iconify(win);
  } else if (name == "toggle_maximize") {
    w.maximized ? gtk_window_unmaximize(win) : gtk_window_maximize(win);
  } else if (name == "close") {
    gtk_window_close(win);
  } else if (name == "is_maximized") {
    return Outcome::success(w.maximized);
  } else if (name == "start_dragging") {
    if (pointer_position(w, x, y)) gtk_window_begin_move_drag(win, 1, x, y, GDK_CURRENT_TIME);
  } else if (name == "start_resize_dragging") {
    const json* direction = args.is_object() && args.contains("direction") ? &args["direction"] : nullptr;
    const EdgeRow* row = nullptr;
    if (direction && direction->is_string()) {
      const std::string text = direction->get<std::string>();
      for (const EdgeRow& e : edges) {
        if (e.name == text) row = &e;
      }
    }
    if (!row)
      return Outcome::failure("invalid args `direction` for command `start_resize_dragging`: expected a window edge");
    if (pointer_position(w, x, y)) gtk_window_begin_resize_drag(win, row->edge, 1, x, y, GDK_CURRENT_TIME);
  }
  return Outcome::success();
}

std::optional<std::string> handle_message(Window& w, std::string_view text) {
  const auto answer = answer_message(text, [&w](std::string_view kind, std::string_view name, const json& args) {
    if (kind == "window") return window_operation(w, name, args);
    if (kind == "invoke") return dispatch_command(*w.commands, name, args);
    return Outcome::failure("command " + std::string(name) + " not found");
  });
  if (!answer) return std::nullopt;
  return reply_text(answer->id, answer->outcome.ok, answer->outcome.value);
}

// Every message gets WebKit's own reply, undefined, which the page ignores; the answer follows on its own.
gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply*, gpointer data) {
  auto& w = *static_cast<Window*>(data);
  if (!showing_our_page(w.view)) return FALSE;  // the bridge answers only our own page
  if (!jsc_value_is_string(value)) return FALSE;
  // Read in place: a message may be as large as the largest write.
  const std::unique_ptr<char, decltype(&g_free)> text(jsc_value_to_string(value), &g_free);
  try {
    const auto answer = handle_message(w, text ? std::string_view(text.get()) : std::string_view());
    if (answer) answer_page(w.view, *answer);
    return FALSE;
  } catch (const std::exception&) {
    return FALSE;  // a message we cannot even answer is dropped; nothing may unwind into GTK
  }
}

gboolean on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  static_cast<Window*>(data)->maximized = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  return FALSE;
}

gboolean on_configure(GtkWidget* widget, GdkEventConfigure*, gpointer data) {
  auto& w = *static_cast<Window*>(data);
  int width = 0, height = 0;
  gtk_window_get_size(GTK_WINDOW(widget), &width, &height);
  if (width != w.last_width || height != w.last_height) {
    w.last_width = width;
    w.last_height = height;
    emit_now("window-resized", Json{{"width", width}, {"height", height}});
  }
  return FALSE;
}

void on_destroy(GtkWidget*, gpointer) {
  the_window = nullptr;  // events still queued find no page
  gtk_main_quit();
}

void set_icon(GtkWindow* win, const WindowIcon& icon) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(icon.data(), GDK_COLORSPACE_RGB, TRUE, 8, icon_size, icon_size,
                                               icon_size * 4, nullptr, nullptr);
  gtk_window_set_icon(win, pixbuf);
  g_object_unref(pixbuf);
}

void note_load_step(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_STARTED) note_start_up_step("the page starts loading");
  if (event == WEBKIT_LOAD_FINISHED) note_start_up_step("the page has loaded");
}

// Its storage folders are the default context's, so the page's saved settings stay where they were.
WebKitWebContext* make_web_context() {
  WebKitMemoryPressureSettings* memory = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(memory, page_memory_limit_mib);
  webkit_memory_pressure_settings_set_conservative_threshold(memory, page_memory_conservative_share);
  webkit_memory_pressure_settings_set_strict_threshold(memory, page_memory_strict_share);
  webkit_memory_pressure_settings_set_poll_interval(memory, page_memory_check_seconds);
  webkit_memory_pressure_settings_set_kill_threshold(memory, 0);
  auto* web_context =
      WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "memory-pressure-settings", memory, nullptr));
  webkit_memory_pressure_settings_free(memory);
  return web_context;
}

WebKitWebView* make_view(Window& w) {
  WebKitWebContext* web_context = make_web_context();
  webkit_web_context_register_uri_scheme(web_context, std::string(scheme).c_str(), serve_request,
                                         const_cast<AppContext*>(w.context), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "brv");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "brv");

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-with-reply-received::brv", G_CALLBACK(on_message), &w);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "brv", nullptr);
  auto* view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, "user-content-manager", content, nullptr));
  g_object_unref(content);
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_javascript(settings, TRUE);
  webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  // For scripts that read the page's own signals, such as the launch timing.
  if (g_getenv(console_variable)) {
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
    g_signal_connect(view, "load-changed", G_CALLBACK(note_load_step), nullptr);
  }
  g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), nullptr);
  g_signal_connect(view, "permission-request", G_CALLBACK(deny_permission), nullptr);
  return view;
}

}  // namespace

void note_start_up_step(const char* step) {
  static const bool shown = g_getenv(console_variable) != nullptr;
  if (!shown) return;
  std::printf("brv-mapper: %s at %lld\n", step, static_cast<long long>(g_get_real_time() / 1000));
  std::fflush(stdout);
}

EventSink main_loop_event_sink() {
  return [](const std::string& name, const Json& payload) {
    g_idle_add(deliver_event, new PendingEvent{name, payload});
    return true;
  };
}

int run_mapper_window(const AppContext& context, CommandContext& commands) {
  static Window w;
  w.context = &context;
  w.commands = &commands;
  const MainWindowSettings& settings = context.configuration.window;
  g_set_application_name(std::string(context.configuration.product_name).c_str());

  // The page's process starts on the first load, so the load is asked for before the window is built.
  w.view = make_view(w);
  the_window = &w;
  const std::string start = std::string(page_origin) + std::string(settings.page);
  webkit_web_view_load_uri(w.view, start.c_str());
  w.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* win = GTK_WINDOW(w.window);
  gtk_window_set_title(win, std::string(settings.title).c_str());
  gtk_window_set_default_size(win, settings.width, settings.height);
  GdkGeometry hints{};
  hints.min_width = settings.min_width;
  hints.min_height = settings.min_height;
  gtk_window_set_geometry_hints(win, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_decorated(win, settings.decorations);
  gtk_window_set_resizable(win, settings.resizable);
  if (context.window_icon) set_icon(win, *context.window_icon);
  if (settings.maximized) gtk_window_maximize(win);

  gtk_container_add(GTK_CONTAINER(w.window), GTK_WIDGET(w.view));
  g_signal_connect(w.window, "window-state-event", G_CALLBACK(on_window_state), &w);
  g_signal_connect(w.window, "configure-event", G_CALLBACK(on_configure), &w);
  g_signal_connect(w.window, "destroy", G_CALLBACK(on_destroy), nullptr);

  gtk_widget_show_all(w.window);
  gtk_main();
  the_window = nullptr;
  return 0;
}

}  // namespace mapper
