import { Layers, Lock, Wrench } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { formatUnits } from '../model/formatUnits';
import { useTransit } from '../provider/useTransit';

export function TransitLocationCards({ chosen, onChoose }: { chosen: string; onChoose: (location: string) => void }) {
  const { t } = useT('transit');
  const transit = useTransit();
  const all = transit.balances.reduce((sum, balance) => sum + balance.in_transit_quantity, 0);
  const card = (id: string, name: string, detail: string, icon: React.ReactNode, builtin = false) => (
    <button
      key={id}
      type="button"
      role="tab"
      aria-selected={chosen === id}
      className={`transit-location-card${chosen === id ? ' active' : ''}${builtin ? ' builtin' : ''}`}
      onClick={() => onChoose(id)}
    >
      <span className="transit-location-card-icon">{icon}</span>
      <span>
        <strong>
          {name}
          {builtin && <em>{t('builtIn')}</em>}
        </strong>
        <small>{detail}</small>
      </span>
    </button>
  );
  return (
    <div className="transit-locations" role="tablist" aria-label={t('page.filterByLocation')}>
      {card('all', t('page.allLocations'), formatUnits(all), <Layers size={16} aria-hidden="true" />)}
      {transit.locations.map((location) => {
        const held = transit.heldAt(location.id);
        return card(location.id, location.name, held > 0 ? formatUnits(held) : t('empty'), location.is_builtin ? <Lock size={16} aria-hidden="true" /> : <Wrench size={16} aria-hidden="true" />, location.is_builtin);
      })}
    </div>
  );
}
