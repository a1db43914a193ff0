export type UpdateStatus = 'idle' | 'checking' | 'available' | 'downloading' | 'ready' | 'error';

/** What the updater shows; the provider adds the three actions. */
export interface UpdaterSnapshot {
  status: UpdateStatus;
  /** "" until the host has told it. */
  currentVersion: string;
  availableVersion?: string;
  notes?: string;
  required: boolean;
  /** A short status text: "v1.2.0 available", "Up to date", "42%", "Restart to apply", ... */
  progress?: string;
  error?: string;
}

export interface AppUpdateState extends UpdaterSnapshot {
  checkNow: () => Promise<void>;
  downloadAndApply: () => Promise<void>;
  relaunchApp: () => Promise<void>;
}
