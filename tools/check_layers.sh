#!/usr/bin/env bash
# Fails when a platform/ file includes a game header, or a game file includes a library that platform/ wraps.
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
status=0
game='state|home|battle|bot|channel|petgame|runner|behaviours|content|app'
hits=$(grep -rnE "^\s*#\s*include\s*[<\"]($game)/" platform 2>/dev/null)
if [ -n "$hits" ]; then
  echo "platform/ must not include game headers:"; echo "$hits"; status=1
fi
libs='SDL|GL/|epoxy|btBullet|bullet/|Bullet|Recast|Detour|AL/|ft2build|freetype|fontconfig|sqlite3'
hits=$(grep -rnE "^\s*#\s*include\s*[<\"]($libs)" state home battle bot channel petgame runner behaviours content app 2>/dev/null)
if [ -n "$hits" ]; then
  echo "game code must reach libraries only through platform/:"; echo "$hits"; status=1
fi
[ $status -eq 0 ] && echo "layering ok"
exit $status
