#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/web/page_layout.h"

namespace olvane {

class ColorBox;
class ScrollView;

// One web page as ordinary widgets and controls in a scroll view, under a camera of its own.
class WebSheet : public Component {
  COMPONENT(WebSheet, Component);

 public:
  // At the top of the scene, over that area of the screen, with none of the page's widgets made yet.
  static Ref<WebSheet> Create(PageLayout layout, const Rect& screenArea);

  // Makes up to `count` more of the page's widgets and controls, so that a long page is made over several frames.
  // True once all are made.
  bool BuildMore(std::size_t count);

  // Does nothing for a name that the page lacks; an empty one is the top.
  void ScrollTo(const std::string& anchor);
  Vec2 ScrollPosition() const;
  void SetScrollPosition(Vec2 position);

  // A link was tapped or a form sent.
  Callback<void(std::string url)> onNavigate{this};

 private:
  void AddPiece(const PageLayout::Piece& piece);
  Ref<SceneObject> AddField(const PageLayout::Field& field);
  // What lies on a link becomes part of its button, and sinks with it.
  Ref<SceneObject> HolderOf(const Rect& area);
  Ref<SceneObject> ButtonOf(std::size_t link);
  void Place(const Ref<SceneObject>& object, const Rect& area) const;
  void Follow(std::size_t link);
  std::string QueryOf(int form) const;

  Wired<ScrollView> scrollView{this, "webScrollView"};
  Wired<ColorBox> background{this, "webBackground"};
  Wired<SceneObject> paper{this, "webPaper"};
  PageLayout page;
  // Of the page's pieces, then links, then fields.
  std::size_t made = 0;
  // These run beside the page's links and fields.
  std::vector<Ref<SceneObject>> buttons;
  std::vector<Ref<SceneObject>> controls;
};

}  // namespace olvane
