import { useT } from '../../../core/i18n/useT';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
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
  const chosenClass = (entry: CategoryMixEntry) => (entry.categoryId !== null && entry.categoryId === chosen ? 'is-chosen' : undefined);
  const columns: SectionColumn<CategoryMixEntry>[] = [
    {
      key: 'category',
      header: t('category.category'),
      cell: (entry) => (
        <>
          <span className="stats-swatch" style={{ background: segmentColor(mix.indexOf(entry)) }} aria-hidden="true" />
          {entry.name}
        </>
      ),
    },
    { key: 'share', header: t('category.share'), cell: (entry) => `${entry.contribution}%` },
    {
      key: 'growth',
      header: t('category.growth'),
      cellClassName: (entry) => (entry.growth !== null && entry.growth < 0 ? 'stats-falling' : undefined),
      cell: (entry) => (entry.growth === null ? t('category.new') : formatChange(entry.growth)),
    },
  ];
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
          <SectionTable className="stats-legend" frame={null} rows={mix} columns={columns} rowKey={(entry, index) => `${entry.categoryId ?? ''}|${index}`} rowClassName={chosenClass} />
        </div>
      )}
    </StatisticsPanel>
  );
}
