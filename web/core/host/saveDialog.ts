import { invoke } from './hostBridge';

export interface SaveFilter {
  name: string;
  /** Without the dot: ["pdf"]. */
  extensions: string[];
}

export interface SaveDialogOptions {
  title?: string;
  /** The suggested file name, or a full path whose folder the dialog opens in. */
  defaultPath?: string;
  filters?: SaveFilter[];
}

/** The native save dialog: the chosen path (which the page may then write), or null when cancelled. */
export const saveDialog = (options: SaveDialogOptions) => invoke<string | null>('plugin:dialog|save', options);
