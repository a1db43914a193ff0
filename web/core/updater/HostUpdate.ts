export type DownloadEvent =
  | { event: 'Started'; data?: { contentLength?: number } }
  | { event: 'Progress'; data?: { chunkLength?: number } }
  | { event: 'Finished' };

/** An update the host's check offered: the handle on which it is downloaded and installed. */
export interface HostUpdate {
  version: string;
  body?: string | null;
  date?: string | null;
  currentVersion: string;
  downloadAndInstall(onEvent: (event: DownloadEvent) => void): Promise<void>;
}

/** The host's updater and process operations the client calls. */
export interface HostUpdater {
  appVersion(): Promise<string>;
  check(): Promise<HostUpdate | null>;
  restart(): Promise<void>;
}
