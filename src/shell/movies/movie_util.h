#pragma once

#include <functional>
#include <string>

#include "assets/download_error.h"
#include "engine/scene/routine.h"
#include "model/resources/movie.h"

// Which movies to fetch, decipher and play. A movie's file is kept enciphered until the home page needs it.
namespace olvane::MovieUtil {

inline constexpr char FILE_PATH[] = "asset_bundle/movie/";

RecList<Movie> NeedDownloadMovies();
// The same, each looked for on the device over as many frames as the table's length takes.
Coroutine<RecList<Movie>> NeedDownloadMoviesOverFrames(Host host);
// Their number, none of them kept.
Coroutine<int> CountDownloadMoviesOverFrames(Host host);
int GetTotalDownloadCount();
// Each missing file's path and a comma.
std::string GetAllMoviesDownloadPath();
// Stops at the first file that fails.
Coroutine<DOWNLOAD_ERROR> DownloadAllMovies(std::function<void()> updateProgress);

bool IsEncryptedMovieExist(const Rec<Movie>& movie);
RecList<Movie> NeedDecreptMovies();
// Replaces the enciphered file, if there is one, by the deciphered, on a thread of its own while the frames go on, as
// it takes time in proportion to the movie. False when that failed.
Coroutine<bool> DecryptMovieApart(Host host, Rec<Movie> movie);
// Deletes all deciphered files.
void DeletePlayedMovies();

// Null for none.
Rec<Movie> NeedPlayMovie(bool onlyPresent = false);
// For good: it is never offered again.
void MarkPlayed(const Rec<Movie>& movie);

}  // namespace olvane::MovieUtil
