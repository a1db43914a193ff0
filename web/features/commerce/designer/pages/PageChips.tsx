import { FileText, House, Plus } from 'lucide-react';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import { DESIGN_LIMITS } from '../model/designLimits';

interface PageChipsProps {
  pages: readonly StorefrontContentPage[];
  shownId: string;
  pagesWithIssues: ReadonlySet<string>;
  onSelect: (id: string) => void;
  adding: boolean;
  onToggleAdd: () => void;
}

export function PageChips({ pages, shownId, pagesWithIssues, onSelect, adding, onToggleAdd }: PageChipsProps) {
  const full = pages.length >= DESIGN_LIMITS.pages;
  return (
    <div className="dz-page-chips">
      <div role="tablist" aria-label="Pages" className="dz-chip-list">
        {pages.map((page, index) => {
          const Icon = page.kind === 'home' ? House : FileText;
          return (
            <button key={`${page.id}-${index}`} type="button" role="tab" aria-selected={page.id === shownId} className="dz-page-chip" onClick={() => onSelect(page.id)}>
              <Icon size={14} aria-hidden="true" />
              <span className="dz-chip-title">{page.title.trim() || 'Untitled'}</span>
              <small>{page.kind === 'home' ? '/' : `/${page.slug}`}</small>
              {pagesWithIssues.has(page.id) ? <span className="dz-issue-dot" role="img" aria-label="Has issues" title="Has issues" /> : null}
            </button>
          );
        })}
      </div>
      <button type="button" className="dz-page-chip dz-add-chip" aria-expanded={adding} disabled={full} title={full ? `At most ${DESIGN_LIMITS.pages} pages` : undefined} onClick={onToggleAdd}>
        <Plus size={14} aria-hidden="true" />
        Add page
      </button>
    </div>
  );
}
