#include "tests/server/plain_client.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "server/codec.h"
#include "server/signature.h"

namespace olvane::server {
namespace {

std::string Encode(const Pairs& pairs) {
  std::string text;
  for (const auto& [name, value] : pairs) text += PercentEncode(name) + "=" + PercentEncode(value) + "&";
  return text;
}

std::size_t Append(const char* bytes, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, size * count);
  return size * count;
}

}  // namespace

PlainClient::PlainClient(const TestServer& server, std::string key) : PlainClient(server.Url(), std::move(key)) {}

PlainClient::PlainClient(std::string url, std::string key) : key(std::move(key)), url(std::move(url)) {}

Value PlainClient::Post(const std::string& path, Pairs form) {
  // As the game does once it has read its tables; the start-up requests are left to the test.
  if (signsIn && session.empty() && !key.empty() && !path.starts_with("init/")) Post("init/session_reissue");
  Settings settings;
  settings.Read(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/local_setting.txt");
  Call call;
  call.form = std::move(form);
  if (!key.empty()) call.query.emplace_back("@", key);
  for (const auto& [name, version] : versions.Columns()) call.query.emplace_back("_[" + name + "]", version.Text());
  call.form.emplace_back("_sign", SignatureOf(call, settings));
  if (!session.empty()) call.form.emplace_back("_session", session);

  const std::string body = Encode(call.form);
  const Value answer = FromMessagePack(Send(path + "?" + Encode(call.query), &body).body);
  if (!answer["_versions"].IsNull()) versions = answer["_versions"].Fields();
  if (!answer["_session"].IsNull()) session = answer["_session"].Text();
  return answer;
}

PlainClient::Response PlainClient::Send(const std::string& target, const std::string* form) const {
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  Response response;
  curl_easy_setopt(curl.get(), CURLOPT_URL, (url + target).c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
  curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
  if (form) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form->size()));
  if (form) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, form->c_str());
  curl_slist* list = nullptr;
  for (const std::string& header : headers) list = curl_slist_append(list, header.c_str());
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> sent(list, curl_slist_free_all);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, list);
  long status = 0;
  if (curl_easy_perform(curl.get()) == CURLE_OK) curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  return response;
}

}  // namespace olvane::server
