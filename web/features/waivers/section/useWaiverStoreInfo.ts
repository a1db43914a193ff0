import { useBusinessName } from '../../../core/session/useBusinessName';
import { useStore } from '../../../core/session/useStore';
import type { WaiverStoreInfo } from '../documents/WaiverStoreInfo';

export function useWaiverStoreInfo(): WaiverStoreInfo {
  const { currentStore } = useStore();
  return { name: currentStore.name, location: currentStore.location, business: useBusinessName() };
}
