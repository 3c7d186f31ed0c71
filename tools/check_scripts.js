// Type-checks script bundles against docs/native.d.ts, with the modules that they require found as the game finds them,
// and names the author's own files. tools/check-scripts runs it; see there for the options.
'use strict';
const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '..');
const ts = require(path.join(root, 'tools/typescript/node_modules/typescript'));

// The game reads its bundle from here, and evaluates it as the module of this name.
const BUNDLE = 'Assets/Brannock/Res/TSScripts/GameMain.js.txt';
const ENTRY = 'GameMain.js.txt';
// Only these modules come from the resources; any other name is the bundle's or none.
const BUILTIN = 'builtin/';

function parseArguments(args) {
    const parsed = {folders: [], bundles: []};
    for (let i = 0; i < args.length; ++i) {
        if (args[i] === '--resources' || args[i] === '--overlay') {
            if (i + 1 === args.length) throw new Error(`${args[i]} takes a folder.`);
            parsed.folders.push(path.resolve(args[++i]));
        } else {
            parsed.bundles.push(path.resolve(args[i]));
        }
    }
    if (!parsed.bundles.length) parsed.bundles.push(path.join(root, 'sample/resources', BUNDLE));
    return parsed;
}

// The resource folder that holds a bundle at its usual place, if it is there.
function bundleRoot(bundle) {
    const tail = path.sep + BUNDLE.split('/').join(path.sep);
    return bundle.endsWith(tail) ? bundle.slice(0, -tail.length) : undefined;
}

// As the game's `require`: the module paths that a name may stand for, in the order tried; none when it leaves the
// root.
function candidates(folder, name) {
    const steps = [];
    for (const step of (/^\.\.?\//.test(name) ? `${folder}/${name}` : name).split('/')) {
        if (step === '..') {
            if (steps.pop() === undefined) return [];
        } else if (step !== '' && step !== '.') {
            steps.push(step);
        }
    }
    const stem = steps.join('/');
    return ['', '.js', '.cjs', '/index.js'].map(end => stem + end);
}

// A module of the game: the file that it is read from, for a module path, or none. The folder added last wins, as an
// overlay does.
function locator(bundle, folders) {
    return modulePath => {
        if (modulePath === ENTRY) return bundle;
        if (!modulePath.startsWith(BUILTIN)) return undefined;
        const resource = modulePath.replace(/\.[cm]js$/, '');
        for (const folder of [...folders].reverse()) {
            const file = path.join(folder, resource);
            if (fs.statSync(file, {throwIfNoEntry: false})?.isFile()) return file;
        }
        return undefined;
    };
}

function check({folders, bundles}) {
    const options = {
        allowJs: true, checkJs: true, noEmit: true, strict: false, target: ts.ScriptTarget.ES2022,
        lib: ['lib.es2022.d.ts'], module: ts.ModuleKind.CommonJS, allowNonTsExtensions: true,
    };
    // Each file that the game reads as a module, by its own name, with its module path and how to find the others.
    const modules = new Map();
    for (const bundle of bundles) {
        const own = bundleRoot(bundle);
        const searched = own && !folders.includes(own) ? [...folders, own] : folders;
        modules.set(bundle, {modulePath: ENTRY, locate: locator(bundle, searched)});
    }

    const host = ts.createCompilerHost(options);
    const getSourceFile = host.getSourceFile;
    // Whatever its extension, a module is JavaScript.
    host.getSourceFile = (fileName, language, ...rest) => {
        if (!modules.has(fileName)) return getSourceFile(fileName, language, ...rest);
        const text = host.readFile(fileName);
        return text === undefined ? undefined : ts.createSourceFile(fileName, text, language, false, ts.ScriptKind.JS);
    };
    host.resolveModuleNameLiterals = (literals, containingFile) => literals.map(literal => {
        const from = modules.get(containingFile);
        if (!from || literal.text === 'native') return {resolvedModule: undefined};
        const folder = path.posix.dirname(from.modulePath).replace(/^\.$/, '');
        for (const modulePath of candidates(folder, literal.text)) {
            const file = from.locate(modulePath);
            if (!file) continue;
            if (!modules.has(file)) modules.set(file, {modulePath, locate: from.locate});
            return {resolvedModule: {resolvedFileName: file, extension: ts.Extension.Js, isExternalLibraryImport: false}};
        }
        return {resolvedModule: undefined};
    });

    const program = ts.createProgram([path.join(root, 'docs/native.d.ts'), ...bundles], options, host);
    const diagnostics = ts.getPreEmitDiagnostics(program);
    const formatHost = {
        getCanonicalFileName: name => name, getCurrentDirectory: () => process.cwd(), getNewLine: () => '\n',
    };
    const format = process.stdout.isTTY ? ts.formatDiagnosticsWithColorAndContext : ts.formatDiagnostics;
    process.stdout.write(format(diagnostics, formatHost));
    return diagnostics.length ? 1 : 0;
}

try {
    process.exitCode = check(parseArguments(process.argv.slice(2)));
} catch (error) {
    console.error(`check-scripts: ${error.message}`);
    process.exitCode = 2;
}
