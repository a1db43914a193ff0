import { isDesktopHost } from '../host/hostBridge';

export type Platform = 'desktop' | 'web';

export function getPlatform(): Platform {
  if (typeof window === 'undefined') return 'web';
  return isDesktopHost() ? 'desktop' : 'web';
}
