#!/bin/bash
# Installs what is missing, builds the game and its content, and plays.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/setup.sh

install_packages play
build release lamplight content
exec build/release/dist/lamplight
