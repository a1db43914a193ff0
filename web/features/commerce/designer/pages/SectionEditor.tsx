import type { StorefrontSection } from '../../storefront/model/sections';
import type { LinkChoices } from './LinkEditor';
import { BannerForm } from './sections/BannerForm';
import { CollectionsForm } from './sections/CollectionsForm';
import { ContactForm } from './sections/ContactForm';
import { HeroForm } from './sections/HeroForm';
import { ProductsForm } from './sections/ProductsForm';
import { RichTextForm } from './sections/RichTextForm';
import { TestimonialsForm } from './sections/TestimonialsForm';

/** The form of one section; the page puts the changed section in place of the one with its id. */
export function SectionEditor({ section, onChange, ...choices }: { section: StorefrontSection; onChange: (section: StorefrontSection) => void } & LinkChoices) {
  const form = (() => {
    switch (section.type) {
      case 'hero':
        return <HeroForm section={section} onChange={onChange} {...choices} />;
      case 'featured_collections':
        return <CollectionsForm section={section} onChange={onChange} {...choices} />;
      case 'featured_products':
        return <ProductsForm section={section} onChange={onChange} {...choices} />;
      case 'banner':
        return <BannerForm section={section} onChange={onChange} {...choices} />;
      case 'testimonials':
        return <TestimonialsForm section={section} onChange={onChange} {...choices} />;
      case 'rich_text':
        return <RichTextForm section={section} onChange={onChange} {...choices} />;
      case 'contact':
        return <ContactForm section={section} onChange={onChange} {...choices} />;
    }
  })();
  return <div className="dz-section-form">{form}</div>;
}
