import { DEMO_PHOTOS } from './demoPhotos';

// The live demo site's stored pages and navigation, in the form a site keeps them.

const page = (slug: string) => ({ type: 'page', target: slug });
const category = (id: string) => ({ type: 'category', target: id });
const collection = (slug: string) => ({ type: 'collection', target: slug });

export const DEMO_SITE_PAGES: readonly Record<string, unknown>[] = [
  {
    id: 'home',
    slug: '',
    title: 'Home',
    kind: 'home',
    sections: [
      {
        id: 'hero',
        type: 'hero',
        eyebrow: 'Trade supply since 1998',
        title: 'Professional tools, ready when the job is',
        subtitle: 'Power tools, automotive and safety gear with live stock from our showroom.',
        image_url: DEMO_PHOTOS.bench,
        primary_cta: { label: 'Shop power tools', link: category('cat-power') },
        secondary_cta: { label: 'About us', link: page('about') },
        align: 'left',
      },
      { id: 'categories', type: 'featured_collections', title: 'Shop by category', category_ids: [], limit: 6 },
      { id: 'featured', type: 'featured_products', title: 'Featured this week', source: 'featured', limit: 8 },
      {
        id: 'trade',
        type: 'banner',
        title: 'Trade accounts get volume pricing',
        text: 'Open a trade account for tiered prices, net-30 terms and a dedicated specialist.',
        cta: { label: 'Talk to sales', link: page('contact') },
        style: 'dark',
      },
      { id: 'workshop', type: 'featured_products', title: 'Workshop essentials', source: 'collection', collection_slug: 'workshop-essentials', limit: 4 },
      { id: 'newest', type: 'featured_products', title: 'New arrivals', source: 'newest', limit: 4 },
      {
        id: 'testimonials',
        type: 'testimonials',
        title: 'What our customers say',
        items: [
          { quote: 'Orders arrive the next morning, every time.', author: 'Marisol Peña', role: 'Site foreman' },
          { quote: 'The stock counts are right, so I plan jobs around them.', author: 'Luis Cabrera', role: 'Fleet mechanic' },
          { quote: 'Their specialists know the tools better than the catalogues do.', author: 'Ana Ureña', role: 'Electrical contractor' },
        ],
      },
    ],
  },
  {
    id: 'about',
    slug: 'about',
    title: 'About us',
    kind: 'standard',
    sections: [
      {
        id: 'story',
        type: 'rich_text',
        title: 'Our story',
        body:
          'QMH Tools started as a single counter serving local contractors and grew into a supplier for crews across the island.\n\n' +
          'We still test what we sell, keep honest stock counts and answer the phone ourselves.',
      },
      {
        id: 'showroom',
        type: 'banner',
        title: 'Visit the showroom',
        text: 'Try the tools before you buy them, six days a week.',
        cta: { label: 'Get directions', link: page('contact') },
        style: 'soft',
      },
    ],
  },
  {
    id: 'contact',
    slug: 'contact',
    title: 'Contact',
    kind: 'standard',
    sections: [{ id: 'specialist', type: 'contact', title: 'Talk to a specialist', show_email: true, show_phone: true, show_address: true }],
  },
];

const item = (label: string, link: Record<string, unknown>) => ({ label, link });

export const DEMO_SITE_NAVIGATION: Readonly<Record<string, unknown>> = {
  header: [
    item('Power Tools', category('cat-power')),
    item('Automotive', category('cat-auto')),
    item('Safety', category('cat-safety')),
    item('Under $100', collection('under-100')),
    item('About', page('about')),
    item('Contact', page('contact')),
  ],
  footer: [
    {
      title: 'Shop',
      items: [
        item('Power Tools', category('cat-power')),
        item('Automotive', category('cat-auto')),
        item('Safety', category('cat-safety')),
        item('Electrical', category('cat-elec')),
      ],
    },
    { title: 'Collections', items: [item('Workshop essentials', collection('workshop-essentials')), item('Under $100', collection('under-100'))] },
    {
      title: 'Company',
      items: [item('About us', page('about')), item('Contact', page('contact')), item('Made by QMH', { type: 'url', target: 'https://qmh.example' })],
    },
  ],
};
