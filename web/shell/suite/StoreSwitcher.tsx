import { Check, ChevronDown, Store as StoreIcon } from 'lucide-react';
import { useRef, useState } from 'react';
import { useT } from '../../core/i18n/useT';
import type { Store } from '../../core/session/Store';
import { useStore } from '../../core/session/useStore';
import { useOutsideDismiss } from '../../core/suite/useOutsideDismiss';
import { useStoreName } from './useStoreName';

/** The stores are the workspace's locations when the current one came from the service or is the fallback. */
export function isLocationMode(store: Store): boolean {
  return store.apiLocationId !== undefined || store.id === 'primary';
}

export function StoreSwitcher() {
  const { t } = useT('shell');
  const { stores, currentStore, setCurrentStoreId } = useStore();
  const nameOf = useStoreName();
  const [open, setOpen] = useState(false);
  const wrap = useRef<HTMLDivElement>(null);
  useOutsideDismiss(wrap, open, () => setOpen(false));

  const locationMode = isLocationMode(currentStore);
  const switchable = stores.length > 1;
  const detailOf = (store: Store) =>
    locationMode
      ? [store.location, store.isPrimary ? t('store.primary') : ''].filter(Boolean).join(' · ') || t('store.location')
      : [store.location, store.warehouse].filter(Boolean).join(' · ');

  return (
    <div className="workspace-selector-wrap" ref={wrap}>
      <button
        type="button"
        className="workspace-selector"
        aria-haspopup={switchable ? 'listbox' : undefined}
        aria-expanded={switchable ? open : undefined}
        aria-disabled={switchable ? undefined : true}
        onClick={() => switchable && setOpen((was) => !was)}
      >
        <StoreIcon size={17} aria-hidden="true" />
        <span className="workspace-selector-copy">
          <small>{t(locationMode ? 'store.currentLocation' : 'store.currentStore')}</small>
          <strong>{nameOf(currentStore)}</strong>
        </span>
        {switchable && <ChevronDown size={15} aria-hidden="true" />}
      </button>
      {open && (
        <div className="workspace-menu" role="listbox" aria-label={t(locationMode ? 'store.selectLocation' : 'store.selectStore')}>
          {stores.map((store) => {
            const selected = store.id === currentStore.id;
            return (
              <button
                key={store.id}
                type="button"
                role="option"
                aria-selected={selected}
                onClick={() => {
                  setCurrentStoreId(store.id);
                  setOpen(false);
                }}
              >
                <StoreIcon size={16} aria-hidden="true" />
                <span>
                  <strong>{nameOf(store)}</strong>
                  <small>{detailOf(store)}</small>
                </span>
                {selected ? <Check size={16} aria-hidden="true" /> : <span />}
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
