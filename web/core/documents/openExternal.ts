import { isDesktopHost } from '../host/hostBridge';
import { shellOpen } from '../host/shellOpen';

/** Opens a web, mail or telephone address in the system's handler, or in a new browser window. */
export async function openExternal(address: string): Promise<void> {
  if (isDesktopHost()) {
    await shellOpen(address);
    return;
  }
  window.open(address, '_blank', 'noopener,noreferrer');
}
