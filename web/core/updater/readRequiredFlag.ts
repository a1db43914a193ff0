import { BUILD_SETTINGS } from '../config/buildSettings';

export const UPDATE_MANIFEST_URL = `${BUILD_SETTINGS.updateHost.replace(/\/+$/, '')}/updates/latest.json`;

/** True only when the manifest's `required` is the boolean true; anything unreadable counts as optional. */
export async function readRequiredFlag(manifestUrl: string = UPDATE_MANIFEST_URL): Promise<boolean> {
  try {
    const response = await fetch(manifestUrl, { cache: 'no-store' });
    if (response.status < 200 || response.status > 299) return false;
    const manifest: unknown = await response.json();
    return typeof manifest === 'object' && manifest !== null && (manifest as { required?: unknown }).required === true;
  } catch {
    return false;
  }
}
