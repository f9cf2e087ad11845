# Shared by ./play, ./check and .ci/run, which source it from the project's root.

# install_packages play|check
install_packages() {
  local last='$' missing=() as_root=() installed package
  [ "$1" = check ] || last='/^# check$/'
  installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii //p')
  for package in $(sed -n "1,${last}p" tools/packages.txt | grep -v '^#'); do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  # Huge pages for the compiler's heap take a third off a build on a virtual machine.
  GLIBC_TUNABLES=glibc.malloc.hugetlb=1 ninja -C "build/$preset" -j "${JOBS:-$(nproc)}" --quiet "$@" | cut -c1-600
}
