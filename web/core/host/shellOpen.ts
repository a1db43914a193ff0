import { invoke } from './hostBridge';

/**
 * Opens an address with the system's default handler through the shell, whose check admits
 * "mailto:", "tel:", "http://" and "https://" followed by a word character.
 */
export async function shellOpen(address: string): Promise<void> {
  await invoke<null>('plugin:shell|open', { path: address });
}
