import { Check, ChevronDown, Globe2, Settings2 } from 'lucide-react';
import { useCallback, useRef, useState } from 'react';
import { siteLine } from './siteLine';
import { useSites } from './SitesContext';
import { useDismissOnOutside } from './useDismissOnOutside';

export function CommerceSiteSelector({ onManageSites }: { onManageSites: () => void }) {
  const { sites, currentSite, selectSite } = useSites();
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  const close = useCallback(() => setOpen(false), []);
  useDismissOnOutside(ref, open, close);
  const active = sites.filter((site) => site.status !== 'archived');
  return (
    <div className="site-selector" ref={ref}>
      <button type="button" className="site-selector-button" aria-haspopup="listbox" aria-expanded={open} onClick={() => setOpen((was) => !was)}>
        <Globe2 size={18} aria-hidden="true" />
        <span className="site-selector-text">
          <small>Current site</small>
          <strong>{currentSite?.name ?? 'No site selected'}</strong>
          <small className="site-selector-line">{currentSite ? siteLine(currentSite) : 'Create your first storefront'}</small>
        </span>
        <ChevronDown size={16} aria-hidden="true" />
      </button>
      {open ? (
        <div className="site-selector-menu">
          <ul role="listbox" aria-label="Sites">
            {active.length === 0 ? <li className="site-selector-empty">No active sites yet.</li> : null}
            {active.map((site) => {
              const selected = site.id === currentSite?.id;
              return (
                <li key={site.id} role="option" aria-selected={selected}>
                  <button
                    type="button"
                    className={selected ? 'selected' : undefined}
                    onClick={() => {
                      selectSite(site.id);
                      close();
                    }}
                  >
                    <span>
                      <strong>{site.name}</strong>
                      <small>{siteLine(site)}</small>
                    </span>
                    {selected ? <Check size={16} aria-hidden="true" /> : null}
                  </button>
                </li>
              );
            })}
          </ul>
          <button
            type="button"
            className="site-selector-manage"
            onClick={() => {
              close();
              onManageSites();
            }}
          >
            <Settings2 size={16} aria-hidden="true" />
            <span>
              <strong>Manage sites</strong>
              <small>Create, clone or configure storefronts</small>
            </span>
          </button>
        </div>
      ) : null}
    </div>
  );
}
