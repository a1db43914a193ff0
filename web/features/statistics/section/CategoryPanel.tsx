import { useT } from '../../../core/i18n/useT';
import type { CategoryMixEntry } from '../insights/categoryMix';
import { formatChange } from '../insights/changeFigures';
import { CategoryDonut, segmentColor } from './CategoryDonut';
import { ExportMenu, type ReportFormat } from './ExportMenu';
import { StatisticsPanel } from './StatisticsPanel';

interface CategoryPanelProps {
  mix: CategoryMixEntry[];
  chosen: string | null;
  chosenName: string | null;
  choosable: ReadonlySet<string>;
  onToggle: (categoryId: string) => void;
  menuOpen: boolean;
  onMenu: (open: boolean) => void;
  onExport: (format: ReportFormat) => void;
}

export function CategoryPanel({ mix, chosen, chosenName, choosable, onToggle, menuOpen, onMenu, onExport }: CategoryPanelProps) {
  const { t } = useT('statistics');
  return (
    <StatisticsPanel
      className="stats-category"
      title={t('category.title')}
      description={chosenName ? t('category.descriptionHighlighted', { category: chosenName }) : t('category.description')}
      actions={<ExportMenu label={t('category.download')} disabled={mix.length === 0} open={menuOpen} onToggle={onMenu} onPick={onExport} />}
    >
      {mix.length === 0 ? (
        <p className="stats-empty">{t('category.empty')}</p>
      ) : (
        <div className="stats-category-body">
          <CategoryDonut mix={mix} chosen={chosen} choosable={choosable} onToggle={onToggle} />
          <table className="stats-legend">
            <thead>
              <tr>
                <th scope="col">{t('category.category')}</th>
                <th scope="col">{t('category.share')}</th>
                <th scope="col">{t('category.growth')}</th>
              </tr>
            </thead>
            <tbody>
              {mix.map((entry, index) => (
                <tr key={`${entry.categoryId ?? ''}|${index}`} className={entry.categoryId !== null && entry.categoryId === chosen ? 'is-chosen' : undefined}>
                  <td>
                    <span className="stats-swatch" style={{ background: segmentColor(index) }} aria-hidden="true" />
                    {entry.name}
                  </td>
                  <td>{`${entry.contribution}%`}</td>
                  <td className={entry.growth !== null && entry.growth < 0 ? 'stats-falling' : undefined}>{entry.growth === null ? t('category.new') : formatChange(entry.growth)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </StatisticsPanel>
  );
}
