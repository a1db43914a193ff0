import { Plus } from 'lucide-react';
import { useState } from 'react';
import { moveItem } from '../../model/moveItem';
import type { StorefrontSection } from '../../storefront/model/sections';
import { createSection, duplicateSection } from '../model/designOperations';
import { DESIGN_LIMITS } from '../model/designLimits';
import { AddSectionMenu } from './AddSectionMenu';
import type { LinkChoices } from './LinkEditor';
import { SectionEditor } from './SectionEditor';
import { SectionRow } from './SectionRow';
import { useSectionDrag } from './useSectionDrag';

interface SectionListProps extends LinkChoices {
  sections: readonly StorefrontSection[];
  onChange: (sections: StorefrontSection[]) => void;
  openId: string | null;
  onOpen: (id: string | null) => void;
  sectionsWithIssues: ReadonlySet<string>;
}

export function SectionList({ sections, onChange, openId, onOpen, sectionsWithIssues, ...choices }: SectionListProps) {
  const [menuOpen, setMenuOpen] = useState(false);
  const move = (from: number, to: number) => {
    const moved = moveItem(sections, from, to);
    if (moved !== sections) onChange([...moved]);
  };
  const drag = useSectionDrag(move);
  const full = sections.length >= DESIGN_LIMITS.sectionsPerPage;
  const replaceAt = (index: number, section: StorefrontSection) => onChange(sections.map((entry, at) => (at === index ? section : entry)));

  return (
    <section className="dz-sections" aria-label="Sections">
      <div className="section-head">
        <div>
          <h3>Sections · {sections.length}</h3>
          <p className="form-help">Drag the handle or use the arrows to reorder. Click a section to edit it.</p>
        </div>
        <button type="button" className="commerce-button secondary" aria-expanded={menuOpen} disabled={full} onClick={() => setMenuOpen((open) => !open)}>
          <Plus size={14} aria-hidden="true" />
          Add section
        </button>
      </div>
      {menuOpen && !full ? (
        <AddSectionMenu
          onChoose={(type) => {
            const section = createSection(type);
            onChange([...sections, section]);
            onOpen(section.id);
            setMenuOpen(false);
          }}
        />
      ) : null}
      {sections.length === 0 ? (
        <p className="muted">This page has no sections yet. Add one above.</p>
      ) : (
        <ol className="dz-section-list">
          {sections.map((section, index) => {
            const open = section.id === openId;
            return (
              <SectionRow
                key={`${section.id}-${index}`}
                section={section}
                open={open}
                hasIssues={sectionsWithIssues.has(section.id)}
                first={index === 0}
                last={index === sections.length - 1}
                canDuplicate={!full}
                dropTarget={drag.overIndex === index}
                handleProps={drag.handleProps(index, section.id)}
                rowProps={drag.rowProps(index)}
                onToggle={() => onOpen(open ? null : section.id)}
                onMoveUp={() => move(index, index - 1)}
                onMoveDown={() => move(index, index + 1)}
                onDuplicate={() => onChange([...sections.slice(0, index + 1), duplicateSection(section), ...sections.slice(index + 1)])}
                onRemove={() => onChange(sections.filter((_, at) => at !== index))}
              >
                {open ? <SectionEditor section={section} onChange={(changed) => replaceAt(index, changed)} {...choices} /> : null}
              </SectionRow>
            );
          })}
        </ol>
      )}
    </section>
  );
}
