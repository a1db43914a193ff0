import { useT } from '../../core/i18n/useT';
import { FALLBACK_STORE } from '../../core/session/demoStores';
import type { Store } from '../../core/session/Store';

/** A store's name as shown: the built-in fallback location is named in the interface language, the others as stored. */
export function useStoreName(): (store: Store) => string {
  const { t } = useT('shell');
  return (store) => (store.id === FALLBACK_STORE.id && store.apiLocationId === undefined ? t('store.mainLocation') : store.name);
}
