import { ChevronRight } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { compactMoneyFormat } from '../insights/moneyFormat';
import type { StateMarkets } from './groupMarketsByState';
import { stateName } from './stateName';

interface MapToolbarProps {
  states: readonly StateMarkets[];
  shown: string | null;
  onChoose: (state: string | null) => void;
}

/** Where the map is, and a list to jump to any state that sold. */
export function MapToolbar({ states, shown, onChoose }: MapToolbarProps) {
  const { t } = useT('statistics');
  const shownSales = states.find((group) => group.state === shown);
  return (
    <div className="stats-map-toolbar">
      <nav className="stats-map-crumbs" aria-label={t('map.location')}>
        {shown ? (
          <>
            <button type="button" className="stats-link" onClick={() => onChoose(null)}>
              {t('map.unitedStates')}
            </button>
            <ChevronRight size={14} aria-hidden="true" />
            <strong>{stateName(shown)}</strong>
            <span>{shownSales ? t('map.inSales', { amount: compactMoneyFormat(shownSales.revenue) }) : t('map.noSales')}</span>
          </>
        ) : (
          <>
            <strong>{t('map.unitedStates')}</strong>
            <span>{t('map.statesWithSales', { count: states.length })}</span>
          </>
        )}
      </nav>
      {states.length > 0 && (
        <select className="stats-select stats-map-jump" aria-label={t('map.jumpToState')} value={shown ?? ''} onChange={(event) => onChoose(event.target.value || null)}>
          <option value="">{t('map.allStates')}</option>
          {states.map((group) => (
            <option key={group.state} value={group.state}>
              {`${stateName(group.state)} · ${compactMoneyFormat(group.revenue)}`}
            </option>
          ))}
          {shown && !shownSales && <option value={shown}>{t('map.stateNoSales', { state: stateName(shown) })}</option>}
        </select>
      )}
    </div>
  );
}
