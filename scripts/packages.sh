# Installs the Debian packages that are missing, and only those. Source it, then call
# ensure_packages NAME...; it uses sudo when not run as root.

# qt6-tools-dev and qt6-l10n-tools build the translations; qt6-translations-l10n holds Qt's own;
# help2man writes the manual page.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev qt6-qpa-plugins libgl-dev libvulkan-dev fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n help2man)
# The Debian package, built with dpkg-dev's dpkg-buildpackage from debian/ by debhelper;
# dpkg-shlibdeps, also dpkg-dev's, finds the libraries it depends on.
PACKAGE_PACKAGES=(dpkg-dev debhelper)
TEST_PACKAGES=(libgtest-dev xvfb xdotool xclip x11-utils locales desktop-file-utils appstream python3 python3-pyatspi at-spi2-core dbus)
# The package tests: lintian and devscripts' hardening-check judge the package, man-db shows its
# manual page, git lists the clone's files to build it from.
TEST_PACKAGES+=("${PACKAGE_PACKAGES[@]}" lintian devscripts man-db git)
# The Wayland walkthrough: a compositor, Qt's Wayland platform and a client that reads the clipboard.
TEST_PACKAGES+=(weston qt6-wayland wl-clipboard)
# The package's own tests (debian/tests) start the program from its desktop entry with GLib's gio.
TEST_PACKAGES+=(libglib2.0-bin)
# The placement test: a window manager, and Pango's Python bindings that measure its title font.
TEST_PACKAGES+=(openbox gir1.2-pango-1.0)
# The major version of clang: the one installed, or else the one the system would install.
clang_major() {
    local version
    version=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9]\+\)\..*/\1/p')
    [ -n "$version" ] ||
        version=$(apt-cache depends clang 2>/dev/null | sed -n 's/.*Depends: clang-\([0-9]\+\)$/\1/p')
    echo "${version%%$'\n'*}"
}
# The libFuzzer build of the fuzz preset: clang and the runtime of its own version, which holds
# libFuzzer; and the benchmarks of bench/.
FUZZ_PACKAGES=(clang "libclang-rt-$(clang_major)-dev")
BENCH_PACKAGES=(libbenchmark-dev libx11-dev xvfb weston qt6-wayland)
# scripts/screenshots.sh, whose stand-in for the Bank of Israel is a Python script.
SCREENSHOT_PACKAGES=(xvfb xdotool imagemagick dbus python3)
# --theme: the dark one through Qt's GTK platform theme, the high-contrast one through qt6ct.
SCREENSHOT_PACKAGES+=(qt6-gtk-platformtheme qt6ct)

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "Missing packages: ${missing[*]}; run as root or install sudo." >&2
            return 1
        }
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Generates those of the system's locales named that are missing, with one run of locale-gen:
# ensure_locales de_DE he_IL.
ensure_locales() {
    local missing=() name available
    # Read whole: a grep that stops at its match would leave a long list's writer a broken pipe.
    available=$(locale -a 2>/dev/null || true)
    for name in "$@"; do
        grep -qi "^$name\.utf-\?8$" <<<"$available" || missing+=("$name")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "Missing locales: ${missing[*]}; run as root or install sudo." >&2
            return 1
        }
        sudo=(sudo)
    fi
    for name in "${missing[@]}"; do
        "${sudo[@]}" sed -i "s/^# *\($name\.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$name\.UTF-8 UTF-8" /etc/locale.gen ||
            echo "$name.UTF-8 UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo[@]}" locale-gen >/dev/null
}
