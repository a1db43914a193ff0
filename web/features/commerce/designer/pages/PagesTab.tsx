import '../../../../styles/commerce/designerTabs.css';
import { Trash2 } from 'lucide-react';
import { useMemo, useState } from 'react';
import { CommerceFormField } from '../../kit/CommerceFormField';
import type { CatalogCategory } from '../../model/catalog';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import { DesignTextInput } from '../controls/DesignTextInput';
import { createPage } from '../model/designOperations';
import { DESIGN_LIMITS } from '../model/designLimits';
import type { DesignCollection, DesignIssue } from '../model/editableDesign';
import { NewPageForm } from './NewPageForm';
import { PageAddressField } from './PageAddressField';
import { PageChips } from './PageChips';
import { SectionList } from './SectionList';

export interface PagesTabProps {
  pages: readonly StorefrontContentPage[];
  selectedPageId: string | null;
  onSelectPage: (id: string) => void;
  onChange: (pages: StorefrontContentPage[]) => void;
  categories: readonly CatalogCategory[];
  collections: readonly DesignCollection[];
  issues: readonly DesignIssue[];
}

export function PagesTab({ pages, selectedPageId, onSelectPage, onChange, categories, collections, issues }: PagesTabProps) {
  const [openSectionId, setOpenSectionId] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const shownIndex = Math.max(0, pages.findIndex((page) => page.id === selectedPageId));
  const shown = pages[shownIndex];
  const marks = useMemo(() => {
    const pageIds = new Set<string>();
    const sectionIds = new Set<string>();
    for (const issue of issues) {
      if (issue.pageId !== undefined) pageIds.add(issue.pageId);
      if (issue.pageId === shown?.id && issue.sectionId !== undefined) sectionIds.add(issue.sectionId);
    }
    return { pageIds, sectionIds };
  }, [issues, shown?.id]);

  if (!shown) return <p className="muted">This site has no pages.</p>;

  const updateShown = (page: StorefrontContentPage) => onChange(pages.map((entry, at) => (at === shownIndex ? page : entry)));
  const create = (title: string) => {
    const page = createPage(title, pages);
    onChange([...pages, page]);
    onSelectPage(page.id);
    setOpenSectionId(page.sections[0]?.id ?? null);
    setAdding(false);
  };
  const remove = () => {
    const rest = pages.filter((_, at) => at !== shownIndex);
    onChange(rest);
    if (rest[0]) onSelectPage(rest[0].id);
  };

  return (
    <div className="dz-pages-tab">
      <PageChips pages={pages} shownId={shown.id} pagesWithIssues={marks.pageIds} onSelect={onSelectPage} adding={adding} onToggleAdd={() => setAdding((open) => !open)} />
      {adding && pages.length < DESIGN_LIMITS.pages ? <NewPageForm onCreate={create} onClose={() => setAdding(false)} /> : null}
      <div className="dz-page-card">
        <div className="form-grid">
          <CommerceFormField label="Page title">
            <DesignTextInput maxLength={DESIGN_LIMITS.shortTitle} value={shown.title} onChange={(title) => updateShown({ ...shown, title })} />
          </CommerceFormField>
          <PageAddressField key={shown.id} page={shown} onSlug={(slug) => updateShown({ ...shown, slug })} />
        </div>
        {shown.kind === 'standard' ? (
          <button type="button" className="commerce-button ghost dz-danger-text" onClick={remove}>
            <Trash2 size={14} aria-hidden="true" />
            Delete page
          </button>
        ) : null}
      </div>
      <SectionList
        sections={shown.sections}
        onChange={(sections) => updateShown({ ...shown, sections })}
        openId={openSectionId}
        onOpen={setOpenSectionId}
        sectionsWithIssues={marks.sectionIds}
        pages={pages}
        categories={categories}
        collections={collections}
      />
    </div>
  );
}
