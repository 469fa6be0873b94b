#include "content/channel/PrivacyPanel.h"

#include "channel/OpenYszc.h"
#include "channel/OtherPP.h"
#include "content/ui/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::channel {

namespace {

using glm::vec2;
using glm::vec4;
namespace kit = content::ui;

constexpr vec4 kBackdrop{0.02f, 0.03f, 0.02f, 0.72f};
constexpr vec4 kLink{0.10f, 0.42f, 0.78f, 1.0f};

// The texts of the consent (Chinese; the language table keys them).
constexpr const char* kConsentTitle = "用户协议与隐私政策";
constexpr const char* kConsentText =
    "欢迎来到 Fenwold！我们非常重视您的个人信息和隐私保护。在您开始游戏之前，请仔细阅读并同意"
    "《用户协议》和《隐私政策》。我们只在本机保存您的游戏进度（金币、等级、任务和设置），"
    "不会收集您的个人信息，也不会将任何数据发送给他人。点击“同意”即表示您已阅读并同意上述协议。";
constexpr const char* kPolicyTitle = "隐私政策";
constexpr const char* kPolicyText =
    "1. 我们保存的信息：游戏进度（金币、钻石、等级、经验、能力等级、解锁的角色和已通关的任务）、声音和语言设置，"
    "以及首次游戏的时间。这些信息只保存在您的设备上。\n"
    "2. 我们不收集：姓名、电话、位置、通讯录、设备标识或任何其他个人信息。\n"
    "3. 打开网页：只有当您点击商店、更多游戏或协议链接时，游戏才会在浏览器中打开对应的网址。\n"
    "4. 删除数据：卸载游戏或删除进度文件即可清除全部数据。";
constexpr const char* kNoticeTitle = "权限说明";
constexpr const char* kNoticeText =
    "本游戏不申请任何敏感权限。\n"
    "存储：只用于在本机保存游戏进度和设置。\n"
    "网络：游戏本身不联网；只有您点击链接时才由浏览器打开网页。\n"
    "声音：播放游戏音乐和音效，可随时在设置中关闭。";

fw::Text& Paragraph(fw::Engine& e, fw::GameObject& window, const std::string& name, vec2 size, float y,
                    const std::string& text, float fontSize) {
  fw::GameObject& node = kit::Node(e, window, name, {0.5f, 0.0f}, size, {0.0f, y});
  fw::Text& label = kit::Label(e, node, text, fontSize, kit::kInk, fw::TextAnchor::UpperLeft, false);
  label.wrap = true;
  return label;
}

fw::GameObject& Window(fw::Engine& e, fw::GameObject& parent, const std::string& title, vec2 size) {
  fw::GameObject& window = kit::Node(e, parent, "Window", {0.5f, 0.5f}, size, {0.0f, 16.0f});
  kit::Picture(window, "panel");
  fw::GameObject& header = kit::Node(e, window, "Header", {0.5f, 0.0f}, {420.0f, 90.0f}, {0.0f, -38.0f});
  kit::Picture(header, "panel_header").raycastTarget = false;
  kit::Label(e, kit::Fill(e, header, "Title", 8.0f), title, 32.0f);
  return window;
}

fw::Button& Link(fw::Engine& e, fw::GameObject& window, const std::string& name, const std::string& caption,
                 vec2 anchor, vec2 offset) {
  fw::GameObject& node = kit::Node(e, window, name, anchor, {200.0f, 48.0f}, offset);
  kit::Picture(node, "", vec4(1.0f, 1.0f, 1.0f, 0.0f)); // a clear hit area around the caption
  fw::Button& button = node.AddComponent<fw::Button>();
  kit::Label(e, node, caption, 26.0f, kLink, fw::TextAnchor::MiddleCenter, false);
  return button;
}

// A policy window: dimmed backdrop, window with title and text, its own button and a close button.
fw::GameObject& PolicyWindow(fw::Engine& e, fw::GameObject& canvas, const char* name, const char* title,
                             const char* text, const char* buttonName, const char* closeName, fw::GameObject** button,
                             fw::GameObject** close, fw::GameObject** windowOut) {
  fw::GameObject& overlay = kit::Fill(e, canvas, name);
  kit::Picture(overlay, "", kBackdrop);
  fw::GameObject& window = Window(e, overlay, title, {820.0f, 520.0f});
  Paragraph(e, window, "Text", {680.0f, 300.0f}, 76.0f, text, 24.0f);
  *button = &kit::TextButton(e, window, buttonName, {0.5f, 1.0f}, {240.0f, 80.0f}, {0.0f, -30.0f}, "button_green",
                             "我知道了", 28.0f)
                 .gameObject();
  *close = &kit::IconButton(e, window, closeName, {1.0f, 0.0f}, 72.0f, {-14.0f, 14.0f}, "icon_close", "button_red")
                .gameObject();
  *windowOut = &window;
  overlay.SetActive(false);
  return overlay;
}

} // namespace

fw::GameObject& BuildPrivacyPanel(fw::Engine& engine) {
  fw::Engine& e = engine;
  // Above every canvas of the scene: the consent comes before anything else on the screen.
  fw::GameObject& canvas = kit::Canvas(e, "PrivacyConsent", 900);
  OtherPP& pp = canvas.AddComponent<OtherPP>();
  const fw::ObjectRef target = canvas.ref();

  fw::GameObject& panel = kit::Fill(e, canvas, "PrivacyPanel");
  kit::Picture(panel, "", kBackdrop); // takes every press that misses the window
  fw::GameObject& window = Window(e, panel, kConsentTitle, {860.0f, 540.0f});
  pp.YsWord = Paragraph(e, window, "YsWord", {720.0f, 240.0f}, 78.0f, kConsentText, 26.0f).gameObject();
  Link(e, window, "OnAgreement", "《用户协议》", {0.5f, 0.0f}, {-230.0f, 330.0f}).AddMessageListener(target, "OnAgreement");
  Link(e, window, "OnPrivacy", "《隐私政策》", {0.5f, 0.0f}, {0.0f, 330.0f}).AddMessageListener(target, "OnPrivacy");
  Link(e, window, "OnQD", "《权限说明》", {0.5f, 0.0f}, {230.0f, 330.0f}).AddMessageListener(target, "OnQD");
  kit::TextButton(e, window, "NoButon", {0.5f, 1.0f}, {250.0f, 84.0f}, {-150.0f, -34.0f}, "button_grey", "不同意", 30.0f)
      .AddMessageListener(target, "NoButon");
  kit::TextButton(e, window, "YesButon", {0.5f, 1.0f}, {250.0f, 84.0f}, {150.0f, -34.0f}, "button_green", "同意", 30.0f)
      .AddMessageListener(target, "YesButon");
  pp.PrivacyPanel = panel;

  fw::GameObject *button = nullptr, *close = nullptr, *qdWindow = nullptr, *policyWindow = nullptr;
  fw::GameObject& qd = PolicyWindow(e, canvas, "QDWindows", kNoticeTitle, kNoticeText, "QDBtn", "CloseQD", &button,
                                    &close, &qdWindow);
  pp.QDWindows = qd;
  pp.QDBtn = *button;
  pp.CloseQD = *close;
  // The notice names the policy: its link opens the policy window over it.
  fw::Button& policyLink = Link(e, *qdWindow, "OpenYszc", "《隐私政策》", {0.0f, 1.0f}, {40.0f, -46.0f});

  fw::GameObject& policy = PolicyWindow(e, canvas, "YSZCWindows", kPolicyTitle, kPolicyText, "YSZCBtn", "CloseYSZ",
                                        &button, &close, &policyWindow);
  pp.YSZCWindows = policy;
  pp.YSZCBtn = *button;
  pp.CloseYSZ = *close;
  policyLink.gameObject().AddComponent<OpenYszc>().yszc = policy;
  return canvas;
}

} // namespace content::channel
