import { useContext } from 'react';
import type { AppUpdateState } from './AppUpdateState';
import { UpdaterContext } from './UpdaterContext';

export function useAppUpdater(): AppUpdateState {
  const state = useContext(UpdaterContext);
  if (!state) throw new Error('useAppUpdater must be used within an UpdaterProvider');
  return state;
}
