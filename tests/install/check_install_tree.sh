#!/usr/bin/env bash
# Checks of an install tree made by cmake --install --prefix PREFIX.
#   check_install_tree.sh files PREFIX FILE...   the tree holds exactly these files
#   check_install_tree.sh desktop PREFIX          every desktop entry is valid
#   check_install_tree.sh metainfo PREFIX         every AppStream file is valid, with its desktop entry
#   check_install_tree.sh manual PREFIX           every manual page formats without a warning
set -uo pipefail
check=$1 prefix=$2
shift 2
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

files_in() { # files_in ARRAY FOLDER PATTERN: the matching files into ARRAY; fails when there are none
  local -n files=$1
  mapfile -t files < <(find "$prefix/$2" -name "$3" -type f 2>/dev/null | sort)
  [ ${#files[@]} -gt 0 ] || fail "no $3 in $2"
}

case "$check" in
  files)
    expected=$(printf '%s\n' "$@" | sort)
    actual=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | sort)
    missing=$(comm -23 <(echo "$expected") <(echo "$actual"))
    extra=$(comm -13 <(echo "$expected") <(echo "$actual"))
    [ -z "$missing" ] || fail "missing from the install tree: $missing"
    [ -z "$extra" ] || fail "installed but not expected: $extra"
    for file in "$@"; do
      case "$file" in
        bin/*) [ -x "$prefix/$file" ] || fail "$file is not executable" ;;
        *) [ -s "$prefix/$file" ] || fail "$file is empty" ;;
      esac
    done
    ;;
  desktop)
    files_in entries share/applications '*.desktop'
    for entry in "${entries[@]}"; do
      desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
    done
    ;;
  metainfo)
    files_in metainfo share/metainfo '*.metainfo.xml'
    for file in "${metainfo[@]}"; do
      appstreamcli validate --no-net "$file" || fail "appstreamcli validate $file"
    done
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
    ;;
  manual)
    # From the manual folder, so that the .so requests of the pages find their
    # target; soelim first, as man does, so that preconv reads the whole page.
    files_in pages share/man/man1 '*.1'
    cd "$prefix/share/man" || exit 1
    for page in "${pages[@]}"; do
      relative=${page#"$prefix/share/man/"}
      warnings=$(soelim "$relative" | LC_ALL=C.UTF-8 groff -k -man -ww -z 2>&1)
      [ -z "$warnings" ] || fail "$relative: $warnings"
      LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$relative" 2>&1 >/dev/null | grep . && fail "man -l $relative"
      LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$relative" 2>/dev/null | grep -q "^NAME" || fail "$relative has no NAME section"
    done
    ;;
  *)
    echo "usage: $0 files|desktop|metainfo|manual PREFIX [FILE...]" >&2
    exit 2
    ;;
esac
exit $failed
