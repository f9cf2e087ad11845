#include "shell/movies/unit_movie_ctrl.h"

#include "shell/links/page_link_util.h"
#include "shell/links/page_links.h"
#include "shell/movies/movie_util.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

Routine WaitWhile(std::function<bool()> condition) { co_await While(std::move(condition)); }

}  // namespace

DEFINE_COMPONENT(UnitMovieCtrl, FIELDS(m_BGM), ACTIONS(EndEvent, SkipEvent));

Routine UnitMovieCtrl::StartUnitMovie(const Rec<Movie>& movie) {
  MovieUtil::MarkPlayed(movie);
  m_IsPlay = true;
  m_Movie = movie;
  // By way of silence, so that the piece starts even when it is the one that was playing.
  AudioManager::PlayBGM(AudioManager::BGM::None);
  AudioManager::PlayBGM(m_BGM);
  m_UnitMovieAnimator->SetEnabled(true);
  return WaitWhile([self = Ref<UnitMovieCtrl>(this)] { return self && self->m_IsPlay; });
}

void UnitMovieCtrl::EndEvent() {
  if (!std::exchange(m_IsPlay, false)) return;
  AudioManager::PlayBGM(AudioManager::BGM::None);
  // The link is the only way out of the movie's scene.
  if (PageLinkUtil::LeadsSomewhere(m_Movie->PageName)) {
    PageLinkUtil::Open(*m_Movie);
  } else {
    PageLinkUtil::Open(AcceptedPageLink(PageLinks::HOME));
  }
  Object()->Destroy();
}

}  // namespace olvane
