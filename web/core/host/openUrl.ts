import { invoke } from './hostBridge';

/** Opens a mail, telephone or web address in the system's handler, within the opener's address list. */
export async function openUrl(url: string): Promise<void> {
  await invoke<null>('plugin:opener|open_url', { url });
}
