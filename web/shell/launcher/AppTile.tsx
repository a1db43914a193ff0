import { SUITE_APP_VISUALS } from './suiteAppVisuals';
import type { SuiteAppId } from './suiteApps';

interface AppTileProps {
  appId: SuiteAppId;
  /** "solid": the coloured tile of cards; "tint": the small tiles of the lists. */
  tone: 'solid' | 'tint';
  size?: number;
}

export function AppTile({ appId, tone, size = 44 }: AppTileProps) {
  const { icon: Icon, color, tint } = SUITE_APP_VISUALS[appId];
  return (
    <span
      aria-hidden="true"
      className="flex shrink-0 items-center justify-center rounded-xl"
      style={{ width: size, height: size, background: tone === 'solid' ? color : tint, color: tone === 'solid' ? '#fff' : color }}
    >
      <Icon size={Math.round(size * 0.48)} />
    </span>
  );
}
