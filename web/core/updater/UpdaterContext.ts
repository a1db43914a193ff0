import { createContext } from 'react';
import type { AppUpdateState } from './AppUpdateState';

export const UpdaterContext = createContext<AppUpdateState | null>(null);
