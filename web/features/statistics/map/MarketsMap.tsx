import type { GeoPermissibleObjects } from 'd3-geo';
import { useMemo, useState, type KeyboardEvent } from 'react';
import { useT } from '../../../core/i18n/useT';
import { compactMoneyFormat } from '../insights/moneyFormat';
import type { MarketSales } from '../model/StatisticsOverview';
import { cityCoordinates } from './cityCoordinates';
import { groupMarketsByState, initialMapState } from './groupMarketsByState';
import { MapToolbar } from './MapToolbar';
import { useMapShapes, type MapShapes } from './useMapShapes';

const WIDTH = 720;
const HEIGHT = 420;
const COUNTRY_BOX: [[number, number], [number, number]] = [
  [12, 12],
  [708, 408],
];
const STATE_BOX: [[number, number], [number, number]] = [
  [28, 28],
  [692, 392],
];

const fillOf = (ratio: number) => `rgba(22, 135, 94, ${0.18 + 0.55 * ratio})`;

const pressKey = (act: () => void) => (event: KeyboardEvent) => {
  if (event.key !== 'Enter' && event.key !== ' ') return;
  event.preventDefault();
  act();
};

interface MarketsMapProps {
  markets: readonly MarketSales[];
  /** The store's state code, possibly empty. */
  homeState: string;
}

/** The states coloured by sales, with a bubble per state; a chosen state shows a bubble per customer city. */
export function MarketsMap({ markets, homeState }: MarketsMapProps) {
  const { t } = useT('statistics');
  const shapes = useMapShapes();
  const states = useMemo(() => groupMarketsByState(markets), [markets]);
  // Nothing chosen yet: the map follows the home (or top-selling) state.
  const [selection, setSelection] = useState<string | null | undefined>(undefined);
  const shown = selection === undefined ? initialMapState(states, homeState) : selection;
  const shownSales = states.find((group) => group.state === shown);
  const unplaced = shownSales ? shownSales.cities.filter((city) => !cityCoordinates(city.city, shownSales.state)).length : 0;

  return (
    <div className="stats-map">
      <MapToolbar states={states} shown={shown} onChoose={setSelection} />
      <svg className="stats-map-canvas" viewBox={`0 0 ${WIDTH} ${HEIGHT}`} role="group" aria-label={shown ? t('map.marketsIn', { state: shown }) : t('map.marketsByState')}>
        {shapes && <MapDrawing shapes={shapes} states={states} shown={shown} onChoose={setSelection} />}
      </svg>
      {unplaced > 0 && <p className="stats-map-note">{t('map.unplaced', { count: unplaced })}</p>}
      {states.length === 0 && <p className="stats-map-note">{t('map.empty')}</p>}
    </div>
  );
}

interface MapDrawingProps {
  shapes: MapShapes;
  states: ReturnType<typeof groupMarketsByState>;
  shown: string | null;
  onChoose: (state: string | null) => void;
}

function MapDrawing({ shapes, states, shown, onChoose }: MapDrawingProps) {
  const { t } = useT('statistics');
  const { geo } = shapes.libraries;
  const shownShape = shown ? shapes.states.byCode.get(shown) : undefined;
  const projection = useMemo(
    () => (shownShape ? geo.geoMercator().fitExtent(STATE_BOX, shownShape) : geo.geoAlbersUsa().fitExtent(COUNTRY_BOX, shapes.states.country as GeoPermissibleObjects)),
    [geo, shownShape, shapes],
  );
  const path = useMemo(() => geo.geoPath(projection), [geo, projection]);
  const salesOf = new Map(states.map((group) => [group.state, group]));
  const largest = Math.max(1, ...states.map((group) => group.revenue));
  const shownSales = shown ? salesOf.get(shown) : undefined;
  const largestCity = Math.max(1, ...(shownSales?.cities.map((city) => city.revenue) ?? []));

  return (
    <>
      {shapes.states.shapes.map((shape) => {
        const d = path(shape);
        if (!d) return null;
        const { code, name } = shape.properties;
        const sales = salesOf.get(code);
        const isShown = code === shown;
        const choose = () => onChoose(isShown ? null : code);
        const amount = sales ? compactMoneyFormat(sales.revenue) : '';
        const interactive = Boolean(sales) || isShown;
        const label = isShown ? t('map.stateShown', { name }) : sales ? t('map.stateZoom', { name, amount }) : t('map.stateEmpty', { name });
        return (
          <path
            key={code}
            d={d}
            className={`stats-map-state${isShown ? ' is-shown' : ''}${shown && !isShown ? ' is-muted' : ''}`}
            style={sales ? { fill: fillOf(sales.revenue / largest) } : undefined}
            role={interactive ? 'button' : undefined}
            tabIndex={interactive ? 0 : undefined}
            aria-pressed={interactive ? isShown : undefined}
            aria-label={interactive ? label : undefined}
            onClick={choose}
            onKeyDown={interactive ? pressKey(choose) : undefined}
          >
            <title>{`${name} · ${sales ? t('map.inSales', { amount }) : t('map.noSalesLower')}`}</title>
          </path>
        );
      })}
      {!shown &&
        states.map((group) => {
          const shape = shapes.states.byCode.get(group.state);
          const [x, y] = shape ? path.centroid(shape) : [NaN, NaN];
          if (!Number.isFinite(x) || !Number.isFinite(y)) return null;
          const ratio = group.revenue / largest;
          return (
            <g key={group.state} className="stats-map-marker" transform={`translate(${x}, ${y})`} onClick={() => onChoose(group.state)}>
              <title>{`${shape!.properties.name}: ${t('map.inSales', { amount: compactMoneyFormat(group.revenue) })}`}</title>
              <circle r={6 + 12 * ratio} />
              <text y={-(10 + 12 * ratio)}>{group.state}</text>
            </g>
          );
        })}
      {shownSales?.cities.map((city) => {
        const place = cityCoordinates(city.city, shownSales.state);
        const point = place ? projection([place[1], place[0]]) : null;
        if (!point) return null;
        const ratio = city.revenue / largestCity;
        return (
          <g key={city.city} className="stats-map-marker stats-map-marker--city" transform={`translate(${point[0]}, ${point[1]})`}>
            <title>{`${city.city}: ${t('map.inSales', { amount: compactMoneyFormat(city.revenue) })}`}</title>
            <circle r={5 + 9 * ratio} />
            <text y={-(9 + 9 * ratio)}>{city.city}</text>
          </g>
        );
      })}
    </>
  );
}
